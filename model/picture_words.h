// The desktop picture told in words, for a technician who cannot see it: its accessible name says
// what it shows (the monitors, the stored placement, where Pro Tools is now) and its description
// gives each monitor's rectangle. The numbers are those the placement file and the window use:
// 96-DPI pixels, a placement relative to the work area of its monitor.
#pragma once

#include "model/placement_record.h"
#include "platform/cstring.h"
#include "platform/monitor_area.h"
#include "platform/types.h"

// What the picture is drawn from.
struct PictureScene {
    const MonitorArea* monitors = nullptr;
    int count = 0;
    PlacementFileState file = PlacementFileState::kMissing;
    CRect stored; // the normal rectangle the file holds, when file is kApplies
    bool proToolsSeen = false;
    bool proToolsMinimised = false;
    CRect current; // the Pro Tools window's normal rectangle, when seen
};

struct PictureWords {
    CString name;        // one sentence each for the monitors, the placement and Pro Tools
    CString description; // the monitors one by one
};

PictureWords DescribePicture(const PictureScene& scene);
