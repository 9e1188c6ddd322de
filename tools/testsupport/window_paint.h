// Whether another process's window has been painted, seen from outside: the window manager keeps
// each window's update region (what is still to be painted) and answers for any window.
#pragma once

#include <windows.h>

namespace testsupport {

// True once the window is visible and neither it nor any of its visible child windows has
// anything left to paint: each has handled the WM_PAINT that showing it asked for. Reading the
// update regions changes nothing (no erase, no validation), so a program watched this way paints
// as it would unwatched.
bool PaintedThrough(HWND window);

} // namespace testsupport
