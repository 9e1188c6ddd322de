// `capture`: the placement of the running Pro Tools window, written where Kelvara reads it.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "model/captured_desktop.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "setup/write_failure.h"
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

bool WritePlacementFile(const CommandLine& line, const CString& path,
                        const std::vector<std::uint8_t>& bytes, bool machinesFile) {
    // The machine's own file is every user's: only administrators may change it.
    platform::FileStatus status = platform::WriteFileAtomically(
        path, bytes.data(), bytes.size(),
        machinesFile ? platform::NewFileAccess::kMachineWide : platform::NewFileAccess::kInherited);
    if (status == platform::FileStatus::kIsFolder && machinesFile) {
        Complain(line.name, setup::FolderInPlaceText(path) + "; nothing was changed");
        return false;
    }
    if (status != platform::FileStatus::kOk) {
        CString message = CString("cannot write ") + path + ": " + setup::WhyNotWritten(status);
        if (status == platform::FileStatus::kDenied)
            message += !machinesFile
                           ? "; run KelvaraConfig as administrator or choose another folder"
                       : line.verb == Verb::kCapture
                           ? "; standard users may not create files at the root of C:, so run "
                             "KelvaraConfig as administrator (or write elsewhere with --to FILE)"
                           : "; standard users may not change files at the root of C:, so run "
                             "KelvaraConfig as administrator";
        Complain(line.name, message + "; nothing was changed");
        return false;
    }
    return true;
}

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
        Complain(line.name, setup::CaptureRefusalText(refusal));
        return kExitFailed;
    }
    placement = RecordToApply(placement);
    // With the desktop it was taken on, which it must be seen on.
    CapturedPlacement capture;
    capture.record = placement;
    if (!setup::ReadCapturedDesktop(found.window, placement, &capture.desktop)) {
        Complain(line.name, "cannot read this desktop's monitors; nothing was changed");
        return kExitFailed;
    }
    if (FitOnDesktop(placement, capture.desktop) != DesktopFit::kFits) {
        Complain(line.name, CString("the Pro Tools window (normal rectangle ") +
                                setup::RectangleText(placement) +
                                ") is not on any monitor, or too small to see: put it where it "
                                "belongs first; nothing was changed");
        return kExitFailed;
    }

    CString path = line.target.IsEmpty() ? CString(kPlacementFilePath) : line.target;
    // One placement for each desktop: the capture joins those the file holds.
    setup::MergedCapture merged = setup::MergeCapture(setup::ReadPlacementFileSet(path), capture);
    if (!WritePlacementFile(line, path, merged.bytes, line.target.IsEmpty()))
        return kExitFailed;
    Say(CString("Captured the Pro Tools window of class ") + found.wndClass +
        (source.IsEmpty() ? CString() : " (" + source + ")") + ": normal rectangle " +
        setup::RectangleText(placement) + ", " + ShowCommandName(placement.showCmd) + ", on " +
        setup::DesktopText(capture.desktop) + "\nWrote " + path + " (" +
        UnsignedText(static_cast<std::uint32_t>(merged.bytes.size())) + " bytes, " +
        setup::PlacementsText(merged.set.placements.size()) + ")." +
        (setup::MergeText(merged.added).IsEmpty() ? CString()
                                                  : "\n" + setup::MergeText(merged.added)));
    return kExitDone;
}

} // namespace config
