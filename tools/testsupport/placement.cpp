/*
 * Wraps the Win32 placement and rectangle calls so that window positions can be read, compared
 * edge by edge and printed.
 */
#include "tools/testsupport/placement.h"

#include <cstdio>

namespace testsupport {

bool ReadPlacement(HWND window, WINDOWPLACEMENT* placement) {
    *placement = {};
    // GetWindowPlacement fails unless length holds the structure's size beforehand.
    placement->length = sizeof *placement;
    return GetWindowPlacement(window, placement) != FALSE;
}

RECT WindowRect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string ShowRect(const RECT& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

} // namespace testsupport
