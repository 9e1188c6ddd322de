// A window's place on the screen, and the placement file the launcher applies to Pro Tools.
#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// Where the launcher reads the stored placement of Pro Tools' main window.
constexpr char kPlacementFile[] = "C:\\ProToolsScrn.grb";

// The window's placement (normal rectangle, show state); false when it cannot be read.
bool ReadPlacement(HWND window, WINDOWPLACEMENT* placement);
RECT WindowRect(HWND window);
bool SameRect(const RECT& a, const RECT& b);
// "(left,top)-(right,bottom)"
std::string ShowRect(const RECT& r);

} // namespace testsupport
