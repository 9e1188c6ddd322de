// Reading where a window of any process is placed.
#pragma once

#include "platform/types.h"

namespace platform {

// The window's placement as the system reports it (normal rectangle in work-area coordinates,
// show command, minimised and maximised positions). False when the window is gone or the system
// refuses.
bool ReadWindowPlacement(HWND window, PlacementRecord* placement);

} // namespace platform
