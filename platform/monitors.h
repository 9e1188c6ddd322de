// The display's monitors and their work areas.
#pragma once

#include "platform/types.h"

// One monitor, in screen coordinates.
struct MonitorArea {
    CRect monitor;
    CRect work; // the monitor less the taskbar and other desktop toolbars
    bool primary = false;
};

namespace platform {

// Fills out with up to capacity monitors and returns how many there are (which may be more).
// Inside a DpiUnawareScope they come in 96-DPI pixels, as placements do there.
int EnumerateMonitors(MonitorArea* out, int capacity);

} // namespace platform
