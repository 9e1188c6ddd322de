// The words of a placement adapted to today's desktop: what the launch log's placement line adds
// and what the warning event and the information event say. Read back by KelvaraConfig's "log"
// command (the "; adapted: " part): change it only together with that reader.
#pragma once

#include "model/captured_desktop.h"
#include "model/placement_choice.h"
#include "platform/cstring.h"
#include "platform/monitor_area.h"

// What stands between the applied rectangle and the words of an adapted placement.
constexpr const char kAdaptedMark[] = "; adapted: ";

// "1 monitor, 1280x1024", "2 monitors, 1920x1080 and 1280x1024".
CString DesktopText(const MonitorArea* monitors, int count);

// The three parts of an adapted placement, as the warning event takes them.
struct AdaptedWords {
    CString captured; // "2 monitors, 1920x1080 and 1280x1024, Pro Tools on monitor 2"
    CString found;    // today's: "1 monitor, 1920x1080"
    CString placed;   // "on monitor 1, the primary, since the one it was captured on is not there"
};
AdaptedWords AdaptedPlacementWords(const PlacementSet& set, const PlacementChoice& choice,
                                   const MonitorArea* today, int count);

// Which placement was used: "placement 2 of 3, captured on this desktop", "the file's record,
// with no desktop kept"; for the information event and the placement line.
CString UsedPlacementText(const PlacementSet& set, const PlacementChoice& choice);

// What the placement line says past the rectangle: which placement where the file keeps several
// desktops, and the adapted words when the rectangle was changed; empty when neither applies.
CString PlacementLineSuffix(const PlacementSet& set, const PlacementChoice& choice,
                            const MonitorArea* today, int count);
