// A window's DPI awareness on the simulated desktop: what the window was given.
#include "platform/sim/desktop.h"
#include "platform/window_awareness.h"

namespace platform {

int ReadWindowDpiAwareness(HWND window) {
    platform::sim::ForeignWindow* found = platform::sim::TheScreen().Window(window);
    platform::sim::Millis now = platform::sim::TheClock().Now();
    if (!found || found->created > now || now >= found->destroyed)
        return -1;
    return found->dpiAwareness;
}

} // namespace platform
