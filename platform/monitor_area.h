// One monitor as a value, in screen coordinates. Types only, so that rules which lay monitors out
// need not see how they are enumerated.
#pragma once

#include "platform/types.h"

// The longest identity a monitor keeps, in bytes, its terminating zero included.
constexpr int kMonitorIdentitySize = 64;

struct MonitorArea {
    CRect monitor;
    CRect work; // the monitor less the taskbar and other desktop toolbars
    bool primary = false;
    // The monitor's own scale (96 at 100%), whatever scope the rectangles were read in.
    unsigned dpi = 96;
    // What stays the same when the numbering or the arrangement changes: the display's own
    // identity where the system gives one, else its device name; empty when neither is known.
    char identity[kMonitorIdentitySize] = {};
};
