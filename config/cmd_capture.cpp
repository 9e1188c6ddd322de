// `capture`: the placement of the running Pro Tools window, written where Kelvara reads it.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "model/write_failure.h"
#include "platform/atomic_write.h"
#include "settings/settings_reader.h"
#include "setup/app_settings.h"
#include "setup/capture.h"

namespace config {
namespace {

// Where the class looked for came from: the program these settings start. The settings are this
// account's: from an administrator's prompt of another account they may not be the studio
// user's, so where they chose the class, the words say so.
CString ProgramSource(const setup::ProToolsWindow& found, const CString& app) {
    if (!found.target.found)
        return CString();
    return found.target.fullPath + ", the program " + app + " starts for this account";
}

} // namespace

int RunCapture(const CommandLine& line) {
    settings::Effective e = setup::ReaderFor(line.app).ReadEffective();
    setup::ProToolsWindow found =
        setup::FindProToolsWindow(e[settings::Id::kFolder].text, e[settings::Id::kExecutable].text);
    CString source = ProgramSource(found, line.app);
    if (!found.window) {
        Complain(line.name, CString("Pro Tools is not running: no window of class ") +
                                found.wndClass + " is open" +
                                (source.IsEmpty() ? CString() : " (the class of " + source + ")") +
                                "; start Pro Tools and arrange its window first");
        return kExitFailed;
    }
    PlacementRecord placement{};
    if (!setup::ReadProToolsPlacement(found.window, &placement)) {
        Complain(line.name, "cannot read the placement of the Pro Tools window (did it close?)");
        return kExitFailed;
    }
    if (CaptureRefusal refusal = CaptureRefusalOf(placement.showCmd);
        refusal != CaptureRefusal::kNone) {
        Complain(line.name, CaptureRefusalText(refusal));
        return kExitFailed;
    }
    placement = RecordToApply(placement);
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(placement, bytes);

    CString path = line.target.IsEmpty() ? CString(kPlacementFilePath) : line.target;
    // The machine's own file is every user's: only administrators may change it.
    platform::FileStatus status =
        platform::WriteFileAtomically(path, bytes, sizeof bytes,
                                      line.target.IsEmpty() ? platform::NewFileAccess::kMachineWide
                                                            : platform::NewFileAccess::kInherited);
    if (status == platform::FileStatus::kIsFolder && line.target.IsEmpty()) {
        Complain(line.name, FolderInPlaceText(path) + "; nothing was changed");
        return kExitFailed;
    }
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
    Say(CString("Captured the Pro Tools window of class ") + found.wndClass +
        (source.IsEmpty() ? CString() : " (" + source + ")") + ": normal rectangle " +
        setup::RectangleText(placement) + ", " + ShowCommandName(placement.showCmd) + "\nWrote " +
        path + " (" + UnsignedText(kPlacementRecordSize) + " bytes).");
    return kExitDone;
}

} // namespace config
