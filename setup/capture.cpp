#include "setup/capture.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/window_placement.h"

namespace setup {

ProToolsWindow FindProToolsWindow(const CString& folder, const CString& exeName) {
    ProToolsWindow found;
    found.target = ResolveLaunchTarget(folder, exeName, platform::PathExists);
    for (const ProToolsEdition& edition : kEditions) {
        found.wndClass = found.target.found ? found.target.wndClass : CString(edition.wndClass);
        found.window = CWnd::FindWindow(found.wndClass);
        if (found.window || found.target.found)
            break;
    }
    return found;
}

bool ReadProToolsPlacement(const CWnd* window, PlacementRecord* placement) {
    platform::DpiUnawareScope unaware;
    return window && platform::ReadWindowPlacement(window->m_hWnd, placement);
}

PlacementFile ReadPlacementFile(const char* path) {
    PlacementFile result;
    platform::PathKind kind = platform::KindOf(path);
    if (kind == platform::PathKind::kFolder)
        result.state = PlacementFileState::kFolder;
    if (kind != platform::PathKind::kFile)
        return result;
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        result.state = PlacementFileState::kLocked;
        return result;
    }
    std::uint8_t first[kPlacementRecordSize] = {};
    std::uint8_t rest[4096];
    UINT got = 0;
    if (!file.Read(first, sizeof first, &got)) {
        result.state = PlacementFileState::kReadError;
        return result;
    }
    std::size_t size = got;
    // The rest is only counted, so that "show" can tell a long file from a record.
    while (got > 0 && size < kCountedSize) {
        if (!file.Read(rest, sizeof rest, &got)) {
            result.state = PlacementFileState::kReadError;
            return result;
        }
        size += got;
    }
    return JudgePlacementFile(first, size);
}

CString RectangleText(const PlacementRecord& record) {
    return PointText(record.left, record.top) + "-" + PointText(record.right, record.bottom);
}

CString PointText(std::int32_t x, std::int32_t y) {
    return CString("(") + SignedText(x) + "," + SignedText(y) + ")";
}

CString PlacementFileText(const PlacementFile& file) {
    switch (file.state) {
    case PlacementFileState::kMissing:
        return "missing";
    case PlacementFileState::kFolder:
        return "a folder, not a placement file: nothing is placed until an administrator removes "
               "it";
    case PlacementFileState::kLocked:
        return "cannot be opened (another program holds it): not applied";
    case PlacementFileState::kReadError:
        return "cannot be read: Kelvara reports a read error";
    case PlacementFileState::kTooShort:
        return CString("too short to apply (") +
               UnsignedText(static_cast<std::uint32_t>(file.size)) + " bytes of " +
               UnsignedText(kPlacementRecordSize) + ")";
    case PlacementFileState::kApplies:
        break;
    }
    return CString("applies: ") + AppliedPlacementText(file.record);
}

CString AppliedPlacementText(const PlacementRecord& record) {
    PlacementRecord applied = RecordForStart(record);
    CString text = CString("normal rectangle ") + RectangleText(applied) + ", " +
                   ShowCommandName(applied.showCmd);
    const char* why = nullptr;
    switch (StartShowCommandOf(record.showCmd)) {
    case StartShowCommand::kHides:
        why = " would hide Pro Tools";
        break;
    case StartShowCommand::kMinimises:
        why = " would minimise Pro Tools";
        break;
    case StartShowCommand::kUnknown:
        why = " is none Windows knows";
        break;
    case StartShowCommand::kAsStored:
        return text;
    }
    return text + ": its stored " + ShowCommandName(record.showCmd) + why;
}

} // namespace setup
