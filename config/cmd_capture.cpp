// `capture`: the placement of the running Pro Tools window, written where Kelvara reads it.
#include "config/commands.h"
#include "config/config_resource.h"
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
    return Text(IDS_CAPTURE_PROGRAM_SOURCE, {found.target.fullPath, app});
}

} // namespace

bool WritePlacementFile(const CommandLine& line, const CString& path,
                        const std::vector<std::uint8_t>& bytes, bool machinesFile) {
    // The machine's own file is every user's: only administrators may change it.
    platform::FileStatus status = platform::WriteFileAtomically(
        path, bytes.data(), bytes.size(),
        machinesFile ? platform::NewFileAccess::kMachineWide : platform::NewFileAccess::kInherited);
    if (status == platform::FileStatus::kIsFolder && machinesFile) {
        Complain(line.name, Text(IDS_NOTHING_CHANGED_AFTER, {setup::FolderInPlaceText(path)}));
        return false;
    }
    if (status != platform::FileStatus::kOk) {
        UINT id = status != platform::FileStatus::kDenied ? IDS_CANNOT_WRITE_FILE
                  : !machinesFile                         ? IDS_CANNOT_WRITE_FILE_DENIED
                  : line.verb == Verb::kCapture           ? IDS_CANNOT_CREATE_AT_ROOT
                                                          : IDS_CANNOT_CHANGE_AT_ROOT;
        Complain(line.name, Text(id, {path, setup::WhyNotWritten(status)}));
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
        Complain(line.name, source.IsEmpty()
                                ? Text(IDS_CAPTURE_NOT_RUNNING, {found.wndClass})
                                : Text(IDS_CAPTURE_NOT_RUNNING_CLASS_OF, {found.wndClass, source}));
        return kExitFailed;
    }
    PlacementRecord placement{};
    if (!setup::ReadProToolsPlacement(found.window, &placement)) {
        Complain(line.name, Text(IDS_CAPTURE_CANNOT_READ));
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
        Complain(line.name, Text(IDS_CAPTURE_NO_MONITORS));
        return kExitFailed;
    }
    if (FitOnDesktop(placement, capture.desktop) != DesktopFit::kFits) {
        Complain(line.name, Text(IDS_CAPTURE_OUT_OF_SIGHT, {setup::RectangleText(placement)}));
        return kExitFailed;
    }

    CString path = line.target.IsEmpty() ? CString(kPlacementFilePath) : line.target;
    // One placement for each desktop: the capture joins those the file holds.
    setup::MergedCapture merged = setup::MergeCapture(setup::ReadPlacementFileSet(path), capture);
    if (!WritePlacementFile(line, path, merged.bytes, line.target.IsEmpty()))
        return kExitFailed;
    const CString rectangle = setup::RectangleText(placement);
    const CString show = ShowCommandName(placement.showCmd);
    const CString desktop = setup::DesktopText(capture.desktop);
    CString said = source.IsEmpty() ? Text(IDS_CAPTURED, {found.wndClass, rectangle, show, desktop})
                                    : Text(IDS_CAPTURED_PROGRAM,
                                           {found.wndClass, source, rectangle, show, desktop});
    said +=
        CString("\n") +
        Text(IDS_WROTE_FILE, {path, UnsignedText(static_cast<std::uint32_t>(merged.bytes.size())),
                              setup::PlacementsText(merged.set.placements.size())});
    const CString merge = setup::MergeText(merged.added);
    if (!merge.IsEmpty())
        said += CString("\n") + merge;
    Say(said);
    return kExitDone;
}

} // namespace config
