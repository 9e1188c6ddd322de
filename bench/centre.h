// The same-work programs' centring of their window, as the platform layer centres a dialog
// without an owner: on its monitor's work area.
#pragma once

#include <windows.h>

namespace bench {

inline void Centre(HWND dialog) {
    MONITORINFO info;
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &info))
        return;
    RECT rect;
    GetWindowRect(dialog, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    int x = info.rcWork.left + (info.rcWork.right - info.rcWork.left - width) / 2;
    int y = info.rcWork.top + (info.rcWork.bottom - info.rcWork.top - height) / 2;
    SetWindowPos(dialog, nullptr, x < info.rcWork.left ? info.rcWork.left : x,
                 y < info.rcWork.top ? info.rcWork.top : y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace bench
