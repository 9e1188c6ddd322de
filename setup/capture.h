// Capture, as both set-up programs do it: the Pro Tools window that Kelvara would place, its
// placement read as Kelvara applies it, and the placement file read back and told in words.
// Writing the record is each program's own: KelvaraConfig writes the file itself, the Settings
// window through the elevated placement step.
#pragma once

#include <cstdint>
#include <vector>

#include "model/captured_desktop.h"
#include "model/editions.h"
#include "model/placement_record.h"
#include "platform/cstring.h"
#include "platform/wnd.h"

namespace setup {

struct ProToolsWindow {
    CWnd* window = nullptr; // null when none is open
    CString wndClass;       // the class it was found by; else the last class looked for
    LaunchTarget target;    // the program Kelvara would start, which chose the class
};

// The window Kelvara would place: of the class it watches for the program it would start from
// that folder and executable name; when it would ask for the edition, of either edition's class.
ProToolsWindow FindProToolsWindow(const CString& folder, const CString& exeName);

// Its placement in 96-DPI pixels, as Kelvara applies it: the system scales them to the monitor's
// DPI, so one record puts Pro Tools in the same place whatever scaling the studio has set. False
// when the window is null or its placement cannot be read (it closed).
bool ReadProToolsPlacement(const CWnd* window, PlacementRecord* placement);

// The desktop the window is on, in the placement's 96-DPI pixels: the monitors (the first
// kMaxCapturedMonitors of them), the one that holds the placement's rectangle, and the window's
// own DPI awareness where the system tells it. False when no monitor could be read.
bool ReadCapturedDesktop(const CWnd* window, const PlacementRecord& placement,
                         CapturedDesktop* desktop);
// Today's monitors, as a capture would record them (no holder, awareness unknown).
bool ReadTodaysDesktop(CapturedDesktop* desktop);

// --- the placement file, read from disk without changing it

// Looks at the file without changing it; whatever the disk answers is told in the state.
PlacementFile ReadPlacementFile(const char* path);

// The file read whole: its state as a start judges its first record, and, when that applies,
// the placements it holds.
struct PlacementFileSet {
    PlacementFile file;
    PlacementSet set; // part kNone and no placements unless the file applies
};
PlacementFileSet ReadPlacementFileSet(const char* path);

// A capture merged into what the file holds (one placement per desktop, newest first): the bytes
// to write, the set they hold, and what the merge did. A placement kept that no capture could
// have made (hidden or minimised, not 44 long, off its own desktop) is left out.
struct MergedCapture {
    PlacementSet set;
    std::vector<std::uint8_t> bytes;
    AddedCapture added;
};
MergedCapture MergeCapture(const PlacementFileSet& existing, const CapturedPlacement& capture);

// What a merge did beside putting the capture first, in a sentence or two ending each in a full
// stop; empty when it added a placement and dropped none. "It replaces the placement captured
// on this desktop before." "Kelvara keeps 4 placements: the oldest, captured on 1 monitor,
// 1280x1024, was dropped."
CString MergeText(const AddedCapture& added);

// "1 placement", "3 placements".
CString PlacementsText(std::size_t count);

// One placement of a set in words: "captured on 2 monitors, 1920x1080 and 1280x1024, on the
// second: normal rectangle (120,100)-(900,640), SW_SHOWNORMAL (1)".
CString CapturedPlacementText(const CapturedPlacement& placement);

// "1 monitor, 1920x1080"; "2 monitors, 1920x1080 and 1280x1024"; "3 monitors, 1920x1080,
// 1920x1080 and 1280x1024": their sizes in the placement's pixels, in the order captured.
CString DesktopText(const CapturedDesktop& desktop);

// "(120,100)-(900,640)"
CString RectangleText(const PlacementRecord& record);
// "(-1,-1)"
CString PointText(std::int32_t x, std::int32_t y);
// One phrase on whether a start of Kelvara applies the file: "applies: normal rectangle ...",
// "missing", "too short to apply (3 bytes of 44)", ...
CString PlacementFileText(const PlacementFile& file);
// What a start does with a record it applies: "normal rectangle (120,100)-(900,640),
// SW_SHOWNORMAL (1)"; a show command that would hide or minimise Pro Tools is told as replaced:
// "..., SW_SHOWNORMAL (1): its stored SW_HIDE (0) would hide Pro Tools".
CString AppliedPlacementText(const PlacementRecord& record);

} // namespace setup
