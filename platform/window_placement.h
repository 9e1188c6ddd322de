// Reading where a window of any process is placed.
#pragma once

#include "platform/types.h"

namespace platform {

// The window's placement as the system reports it (normal rectangle in work-area coordinates,
// show command, minimised and maximised positions). False when the window is gone or the system
// refuses.
bool ReadWindowPlacement(HWND window, PlacementRecord* placement);
// The same, once a placement asked of the window's own thread without waiting has had the time
// to land: read again until its normal rectangle is `expected`, for at most `millis`, and then
// as it is. It never waits on the window's thread, only on the clock.
bool ReadWindowPlacementSettled(HWND window, const CRect& expected, unsigned millis,
                                PlacementRecord* placement);

} // namespace platform
