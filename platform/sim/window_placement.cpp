// Reading a window's placement on the simulated desktop.
#include "platform/sim/desktop.h"
#include "platform/sim/dpi_scaling.h"
#include "platform/window_placement.h"

namespace platform {
namespace {

// A window's state as Win32 reports it, from the command that last showed it: any minimising
// command reads SW_SHOWMINIMIZED, maximising SW_SHOWMAXIMIZED, everything else (hidden included)
// SW_SHOWNORMAL. A live window never reports SW_HIDE.
std::uint32_t ReportedShowCommand(std::uint32_t shownWith) {
    switch (shownWith) {
    case 2:  // SW_SHOWMINIMIZED
    case 6:  // SW_MINIMIZE
    case 7:  // SW_SHOWMINNOACTIVE
    case 11: // SW_FORCEMINIMIZE
        return 2;
    case 3: // SW_SHOWMAXIMIZED
        return 3;
    default:
        return 1;
    }
}

} // namespace

bool ReadWindowPlacement(HWND window, PlacementRecord* placement) {
    platform::sim::ForeignWindow* found = platform::sim::TheScreen().Window(window);
    platform::sim::Millis now = platform::sim::TheClock().Now();
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFindWindow) || !found ||
        found->created > now || now >= found->destroyed)
        return false;
    *placement = platform::sim::FromDisplayPixels(found->current);
    placement->showCmd = ReportedShowCommand(placement->showCmd);
    return true;
}

bool ReadWindowPlacementSettled(HWND window, const CRect&, unsigned, PlacementRecord* placement) {
    // A simulated window takes its placement at once.
    return ReadWindowPlacement(window, placement);
}

} // namespace platform
