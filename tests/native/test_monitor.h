// A monitor for the tests' desktops: its rectangle, a 40-pixel taskbar at its bottom, whether it
// is the primary, its identity and its scale.
#pragma once

#include <cstring>

#include "platform/monitor_area.h"

namespace testsupport {

inline MonitorArea TestMonitor(CRect rect, bool primary, const char* identity, unsigned dpi = 96) {
    MonitorArea monitor;
    monitor.monitor = rect;
    monitor.work = rect;
    monitor.work.bottom -= 40; // a taskbar
    monitor.primary = primary;
    monitor.dpi = dpi;
    std::strncpy(monitor.identity, identity, kMonitorIdentitySize - 1);
    return monitor;
}

} // namespace testsupport
