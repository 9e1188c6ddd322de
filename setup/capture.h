// Capture, as both set-up programs do it: the Pro Tools window that Kelvara would place, and its
// placement read as Kelvara applies it. Writing the record is each program's own: KelvaraConfig
// writes the file itself, the Settings window through the elevated placement step.
#pragma once

#include "model/launch_target.h"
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

} // namespace setup
