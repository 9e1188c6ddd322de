// One monitor as a value, in screen coordinates. Types only, so that rules which lay monitors out
// need not see how they are enumerated.
#pragma once

#include "platform/types.h"

struct MonitorArea {
    CRect monitor;
    CRect work; // the monitor less the taskbar and other desktop toolbars
    bool primary = false;
};
