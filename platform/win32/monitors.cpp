// The display's monitors on Win32.
#include "platform/win32/win32_api.h"

#include "platform/monitors.h"

namespace platform {
namespace {

struct Collected {
    MonitorArea* out;
    int capacity;
    int count;
};

CRect FromRect(const RECT& rect) {
    return CRect{rect.left, rect.top, rect.right, rect.bottom};
}

BOOL CALLBACK OneMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM param) {
    auto* collected = reinterpret_cast<Collected*>(param);
    MONITORINFO info;
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoA(monitor, &info))
        return TRUE;
    if (collected->count < collected->capacity) {
        MonitorArea& area = collected->out[collected->count];
        area.monitor = FromRect(info.rcMonitor);
        area.work = FromRect(info.rcWork);
        area.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    }
    ++collected->count;
    return TRUE;
}

} // namespace

int EnumerateMonitors(MonitorArea* out, int capacity) {
    Collected collected{out, capacity, 0};
    ::EnumDisplayMonitors(nullptr, nullptr, OneMonitor, reinterpret_cast<LPARAM>(&collected));
    return collected.count;
}

} // namespace platform
