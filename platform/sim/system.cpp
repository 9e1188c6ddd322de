// Process-wide services of the simulated desktop: the application icon and its size.
#include "platform/sim/desktop.h"
#include "platform/system.h"

#include <cstring>

namespace {

HICON FakeIcon(UINT id) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0x7000 + id));
}

} // namespace

namespace platform {

HICON LoadAppIcon(UINT id) {
    return FakeIcon(id);
}

int IconWidth() {
    return platform::sim::TheScreen().iconWidth;
}

int IconHeight() {
    return platform::sim::TheScreen().iconHeight;
}

HWND DesktopWindow() {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10));
}

} // namespace platform
