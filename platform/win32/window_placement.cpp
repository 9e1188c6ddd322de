// Reading a window's placement on Win32. GetWindowPlacement works on windows of other processes.
#include "platform/win32/win32_api.h"

#include "platform/window_placement.h"

namespace platform {

bool ReadWindowPlacement(HWND window, PlacementRecord* placement) {
    WINDOWPLACEMENT record;
    static_assert(sizeof record == sizeof *placement, "placement layouts differ");
    record.length = sizeof record;
    if (!::IsWindow(window) || !::GetWindowPlacement(window, &record))
        return false;
    ::CopyMemory(placement, &record, sizeof record);
    return true;
}

bool ReadWindowPlacementSettled(HWND window, const CRect& expected, unsigned millis,
                                PlacementRecord* placement) {
    ULONGLONG start = ::GetTickCount64();
    for (;;) {
        if (!ReadWindowPlacement(window, placement))
            return false;
        bool there = placement->left == expected.left && placement->top == expected.top &&
                     placement->right == expected.right && placement->bottom == expected.bottom;
        if (there || ::GetTickCount64() - start >= millis)
            return true;
        ::Sleep(1);
    }
}

} // namespace platform
