#include "tools/testsupport/placement.h"

#include <cstdio>

namespace testsupport {

bool readPlacement(HWND window, WINDOWPLACEMENT* placement) {
    *placement = {};
    placement->length = sizeof *placement;
    return GetWindowPlacement(window, placement) != FALSE;
}

RECT windowRect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string showRect(const RECT& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

} // namespace testsupport
