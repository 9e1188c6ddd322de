// Capture, as both set-up programs do it: the Pro Tools window that Kelvara would place, its
// placement read as Kelvara applies it, and the placement file read back and told in words.
// Writing the record is each program's own: KelvaraConfig writes the file itself, the Settings
// window through the elevated placement step.
#pragma once

#include <cstdint>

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

// --- the placement file, read from disk without changing it

// Looks at the file without changing it; whatever the disk answers is told in the state.
PlacementFile ReadPlacementFile(const char* path);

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
