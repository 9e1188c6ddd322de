// Which placement a start gives Pro Tools on the desktop it finds, and where: the rule that adapts
// a placement captured on other monitors to today's, and that never leaves Pro Tools out of sight.
// Rectangles are in the record's pixels (96 DPI, as placements are captured and applied) and, as
// in the record, in workspace coordinates: a monitor's work area less its monitor's origin.
#pragma once

#include "model/captured_desktop.h"
#include "model/desktop_picture.h"
#include "platform/monitor_area.h"
#include "platform/types.h"

enum class PlacementCase {
    kSameDesktop,   // the placement captured on today's desktop: the record exactly
    kMonitorThere,  // its monitor found by identity, unchanged: the record exactly
    kMonitorScaled, // its monitor found, moved or of another size or scale: the same place there
    kMonitorGone,   // its monitor is not there: onto the one holding most of it, or the primary
    kRecordAlone,   // no desktop kept with it (another tool's file), on screen: as stored
    kBroughtOn,     // no desktop kept, and wholly or mostly off screen: onto the nearest work area
};

struct PlacementChoice {
    PlacementCase how = PlacementCase::kRecordAlone;
    // The placement used: an index into the set's placements, -1 for the file's first record
    // alone (no desktop part, or none this program reads).
    int placement = -1;
    int target = -1;          // the monitor of today's it goes onto, an index into those given
    bool fitted = false;      // its size was reduced to the target's work area
    PlacementRecord record{}; // what to apply: the stored record with its normal rectangle moved
};

// True when the rectangle was moved or sized: the placement was adapted to today's desktop.
bool PlacementAdapted(const PlacementChoice& choice, const PlacementRecord& stored);

// The rule. today: the monitors there are now (count of them), in the record's pixels. With no
// monitor at all (a system that reports none) the record is used as stored.
PlacementChoice ChoosePlacement(const PlacementSet& set, const MonitorArea* today, int count);

// The stored record the choice started from: the placement's, or the file's first.
const PlacementRecord& ChosenStoredRecord(const PlacementSet& set, const PlacementChoice& choice);

// A rectangle on the screen back onto a monitor's workspace: the inverse of desktop_picture.h's
// WorkspaceToScreen for that monitor.
CRect ScreenToWorkspace(const CRect& rect, const MonitorArea& monitor);
