// The picture of this machine's desktop in the settings window: monitors and window rectangles,
// scaled into the area the picture is drawn in, and the facts a technician who cannot see it is
// told (settings_window/picture_words puts them into sentences). Monitors and rectangles come in
// the pixels the placement file is written in (96-DPI), a placement relative to the work area of
// its monitor.
#pragma once

#include "model/placement_record.h"
#include "platform/cstring.h"
#include "platform/monitor_area.h"
#include "platform/types.h"

constexpr int kMaxPictureMonitors = 16;

struct DesktopPicture {
    int count = 0; // monitors drawn; those past kMaxPictureMonitors are left out
    CRect monitors[kMaxPictureMonitors];
    CRect works[kMaxPictureMonitors];
    int primary = -1; // index of the primary monitor, -1 when none is marked
    bool hasStored = false;
    CRect stored;                // the stored normal rectangle, where Windows would first put it
    bool storedOnMonitor = true; // false: it touches no monitor, and Windows moves it onto one
    bool hasCurrent = false;
    CRect current; // the Pro Tools window where it is now
};

// The monitor a normal rectangle (workspace coordinates) lies on: the one it overlaps most once
// placed on that monitor's work area, -1 when it overlaps none.
int PlacementMonitor(const CRect& normal, const MonitorArea* monitors, int count);

// A normal rectangle as a placement holds it (workspace coordinates: relative to the work area
// of the monitor it lies on) turned into screen coordinates. The monitor is the one it overlaps
// most, the primary one when it overlaps none. onMonitor, when given, tells whether it overlaps
// any.
CRect WorkspaceToScreen(const CRect& normal, const MonitorArea* monitors, int count,
                        bool* onMonitor = nullptr);

// Scales the monitors and the rectangles (null when there is none; in workspace coordinates, as
// the placement file holds them) into canvas, keeping their proportions and centring them. The
// scale is chosen so that everything given fits, a rectangle off every monitor included.
DesktopPicture DrawDesktopPicture(const MonitorArea* monitors, int count, const CRect* stored,
                                  const CRect* current, const CRect& canvas);

// The picture's labels: "Primary" on the primary monitor's work area, one on the Pro Tools window
// where it is now, one on the stored rectangle.
enum PictureLabel { kLabelPrimary, kLabelCurrent, kLabelStored, kPictureLabelCount };

struct LabelPlaces {
    bool shown[kPictureLabelCount] = {};
    CRect boxes[kPictureLabelCount];
};

// Where the labels go, each box as large as its text is drawn (extents[i]: its width and height
// as the right and bottom of a rectangle at 0,0), so that no text is cut. A box lies whole inside
// area (the picture's) and overlaps no other box: inside its rectangle, at the first of its
// preferred spots that is free; else just outside it; else it is left out, which the picture's
// words make up for. The Pro Tools window's label is placed first, then the stored one's, then
// "Primary"; a rectangle the picture lacks has no label.
LabelPlaces PlaceLabels(const DesktopPicture& picture, const CRect extents[kPictureLabelCount],
                        const CRect& area);

// What the picture shows, as facts a screen reader's words are made of (the settings window
// tells them in its own sentences): the monitors, the stored placement and where Pro Tools is.

struct PictureScene {
    const MonitorArea* monitors = nullptr;
    int count = 0;
    PlacementFileState file = PlacementFileState::kMissing;
    CRect stored; // the normal rectangle the file holds, when file is kApplies
    bool proToolsSeen = false;
    bool proToolsMinimised = false;
    CRect current; // the Pro Tools window's normal rectangle, when seen
};

// Where a rectangle of the placement file's kind lies.
struct PicturePlace {
    CRect rect;           // as the placement file and the window hold it
    int monitor = -1;     // the monitor it overlaps most (an index into the scene's), -1: none
    bool primary = false; // that monitor is the primary one
};

enum class PictureStored {
    kPlacement, // the file applies: its rectangle is drawn
    kNone,      // there is no placement file
    kUnusable,  // the file cannot be used, so nothing is drawn for it
};

enum class PictureProTools { kNotRunning, kShown, kMinimised };

struct PictureFacts {
    int monitors = 0; // how many the scene has (none without its list)
    PictureStored stored = PictureStored::kNone;
    PicturePlace storedPlace; // when stored is kPlacement
    PictureProTools proTools = PictureProTools::kNotRunning;
    PicturePlace proToolsPlace; // its normal rectangle, unless not running
    // Pro Tools' normal rectangle is the stored placement's.
    bool proToolsWhereStored = false;
};

PictureFacts FactsOfPicture(const PictureScene& scene);
