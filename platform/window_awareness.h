// How a window of any process handles scaling: what Capture records beside its placement, so that
// the placement can later be applied in the same terms.
#pragma once

#include "platform/types.h"

namespace platform {

// The window's DPI awareness as the system reports it: 0 unaware, 1 system-aware, 2 per-monitor
// aware; -1 when the window is gone or the system cannot tell (before Windows 10 version 1607).
int ReadWindowDpiAwareness(HWND window);

} // namespace platform
