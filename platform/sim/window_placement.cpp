// Reading a window's placement on the simulated desktop.
#include "platform/sim/desktop.h"
#include "platform/sim/dpi_scaling.h"
#include "platform/window_placement.h"

namespace platform {

bool ReadWindowPlacement(HWND window, PlacementRecord* placement) {
    sim::Desktop& desktop = sim::Desktop::Current();
    sim::ForeignWindow* found = desktop.Window(window);
    if (desktop.Fails(sim::Op::kFindWindow) || !found || found->created > desktop.Now() ||
        desktop.Now() >= found->destroyed)
        return false;
    *placement = sim::FromDisplayPixels(found->current);
    return true;
}

} // namespace platform
