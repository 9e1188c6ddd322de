// `capture`: the placement of the running Pro Tools window, written where Kelvara reads it.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "config/placement_text.h"
#include "config/settings_access.h"
#include "model/editions.h"
#include "model/launch_target.h"
#include "model/placement_file.h"
#include "model/placement_record.h"
#include "model/show_command.h"
#include "model/write_failure.h"
#include "platform/atomic_write.h"
#include "platform/file.h"
#include "platform/dpi_scope.h"
#include "platform/window_placement.h"
#include "platform/wnd.h"
#include "settings/effective_settings.h"

namespace config {
namespace {

// The window Kelvara would place: of the class it watches for the stored executable; when it
// would ask for the edition at start, of either edition's class. The settings are this
// account's: from an administrator's prompt of another account they may not be the studio
// user's, so where they chose the class, source says so.
CWnd* FindProToolsWindow(const CString& app, CString* wndClass, CString* source) {
    settings::Effective e = ReaderFor(app).ReadEffective();
    LaunchTarget target = ResolveLaunchTarget(e.folder, e.exeName, platform::PathExists);
    if (target.found)
        *source = CString(", the class for ") + target.fullPath + ", which Kelvara starts by " +
                  "this account's settings of " + app;
    for (int i = 0; i < kEditionCount; ++i) {
        CString candidate = target.found ? target.wndClass : CString(kEditions[i].wndClass);
        *wndClass = candidate;
        if (CWnd* window = CWnd::FindWindow(candidate))
            return window;
        if (target.found)
            break;
    }
    return nullptr;
}

} // namespace

int RunCapture(const CommandLine& line) {
    CString wndClass;
    CString source;
    CWnd* window = FindProToolsWindow(line.app, &wndClass, &source);
    if (!window) {
        Complain(line.name, CString("Pro Tools is not running: no window of class ") + wndClass +
                                source + " (start Pro Tools and arrange its window first)");
        return kExitFailed;
    }
    PlacementRecord placement{};
    bool read;
    {
        // In 96-DPI pixels, as Kelvara applies it (see README, "Pixels").
        platform::DpiUnawareScope unaware;
        read = platform::ReadWindowPlacement(window->m_hWnd, &placement);
    }
    if (!read) {
        Complain(line.name, "cannot read the placement of the Pro Tools window (did it close?)");
        return kExitFailed;
    }
    if (MinimisesWindow(placement.showCmd) || placement.showCmd == 0) {
        Complain(line.name, CString("the Pro Tools window is ") +
                                (placement.showCmd == 0 ? "hidden" : "minimised") +
                                ": restore it first, or Kelvara would " +
                                (placement.showCmd == 0 ? "hide" : "minimise") +
                                " Pro Tools at every start");
        return kExitFailed;
    }
    placement = RecordToApply(placement);
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(placement, bytes);

    CString path = line.target.IsEmpty() ? CString(kPlacementFilePath) : line.target;
    platform::FileStatus status = platform::WriteFileAtomically(path, bytes, sizeof bytes);
    if (status != platform::FileStatus::kOk) {
        CString message = CString("cannot write ") + path + ": " + WhyNotWritten(status);
        if (status == platform::FileStatus::kDenied)
            message += line.target.IsEmpty()
                           ? "; standard users may not create files at the root of C:, so run "
                             "KelvaraConfig as administrator (or write elsewhere with --to FILE)"
                           : "; run KelvaraConfig as administrator or choose another folder";
        Complain(line.name, message + "; nothing was changed");
        return kExitFailed;
    }
    Say(CString("Captured the Pro Tools window (class ") + wndClass + source +
        "): normal rectangle " + RectangleText(placement) + ", " +
        ShowCommandName(placement.showCmd) + "\nWrote " + path + " (44 bytes).");
    return kExitDone;
}

} // namespace config
