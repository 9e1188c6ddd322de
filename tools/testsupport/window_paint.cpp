#include "tools/testsupport/window_paint.h"

namespace testsupport {

namespace {

// GetUpdateRect with no rectangle and no erase only reports whether a region is left.
bool LeftToPaint(HWND window) {
    return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE);
}

} // namespace

bool PaintedThrough(HWND window) {
    if (!IsWindowVisible(window) || LeftToPaint(window))
        return false;
    bool left = false;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM lp) CALLBACK -> BOOL {
            if (!LeftToPaint(child))
                return TRUE;
            *reinterpret_cast<bool*>(lp) = true;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&left));
    return !left;
}

} // namespace testsupport
