// The display's monitors and their work areas.
#pragma once

#include "platform/monitor_area.h"

namespace platform {

// Fills out with up to capacity monitors and returns how many there are (which may be more).
// Inside a DpiUnawareScope they come in 96-DPI pixels, as placements do there.
int EnumerateMonitors(MonitorArea* out, int capacity);

} // namespace platform
