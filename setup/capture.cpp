#include "setup/capture.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/monitors.h"
#include "platform/string_table.h"
#include "platform/window_awareness.h"
#include "platform/window_placement.h"
#include "setup/list_text.h"
#include "setup/setup_texts.h"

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

bool ReadTodaysDesktop(CapturedDesktop* desktop) {
    CapturedDesktop read;
    {
        platform::DpiUnawareScope unaware;
        int count = platform::EnumerateMonitors(read.monitors, kMaxCapturedMonitors);
        read.count = count < kMaxCapturedMonitors ? count : kMaxCapturedMonitors;
    }
    if (read.count < 1)
        return false;
    *desktop = read;
    return true;
}

bool ReadCapturedDesktop(const CWnd* window, const PlacementRecord& placement,
                         CapturedDesktop* desktop) {
    CapturedDesktop read;
    if (!window || !ReadTodaysDesktop(&read))
        return false;
    read.holder = HolderOf(read, placement);
    int awareness = platform::ReadWindowDpiAwareness(window->m_hWnd);
    read.awareness = awareness >= 0 && awareness <= 2 ? static_cast<CapturedAwareness>(awareness)
                                                      : CapturedAwareness::kUnknown;
    *desktop = read;
    return true;
}

PlacementFile ReadPlacementFile(const char* path) {
    return ReadPlacementFileSet(path).file;
}

PlacementFileSet ReadPlacementFileSet(const char* path) {
    PlacementFileSet result;
    platform::PathKind kind = platform::KindOf(path);
    if (kind == platform::PathKind::kFolder)
        result.file.state = PlacementFileState::kFolder;
    if (kind != platform::PathKind::kFile)
        return result;
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        result.file.state = PlacementFileState::kLocked;
        return result;
    }
    // Kept up to one byte past the largest set, so that a longer file is told from one; the rest
    // is only counted, so that "show" can tell a long file from a record.
    std::vector<std::uint8_t> kept(kMaxPlacementFileSize + 1);
    std::uint8_t rest[4096];
    std::size_t size = 0;
    UINT got = 0;
    do {
        const bool keeping = size < kept.size();
        std::uint8_t* into = keeping ? kept.data() + size : rest;
        std::size_t room = keeping ? kept.size() - size : sizeof rest;
        if (!file.Read(into, static_cast<UINT>(room), &got)) {
            result.file.state = PlacementFileState::kReadError;
            return result;
        }
        size += got;
    } while (got > 0 && size < kCountedSize);
    std::size_t held = size < kept.size() ? size : kept.size();
    result.file = JudgePlacementFile(kept.data(), size);
    if (result.file.state == PlacementFileState::kApplies)
        ReadPlacementSet(kept.data(), held, &result.set); // a longer file reads as not ours
    return result;
}

namespace {

// A placement kept that no capture of ours could have made (the file was changed by hand): the
// elevated step would refuse the whole file for it, so a new capture leaves it behind.
bool Keepable(const CapturedPlacement& placement) {
    const PlacementRecord& r = placement.record;
    return r.length == kPlacementRecordSize &&
           StartShowCommandOf(r.showCmd) == StartShowCommand::kAsStored &&
           FitOnDesktop(r, placement.desktop) == DesktopFit::kFits;
}

} // namespace

MergedCapture MergeCapture(const PlacementFileSet& existing, const CapturedPlacement& capture) {
    MergedCapture merged;
    merged.set = existing.set;
    if (existing.file.state != PlacementFileState::kApplies)
        merged.set = PlacementSet{};
    std::vector<CapturedPlacement> kept;
    for (const CapturedPlacement& placement : merged.set.placements)
        if (Keepable(placement))
            kept.push_back(placement);
    merged.set.placements = std::move(kept);
    merged.added = AddCapture(&merged.set, capture);
    merged.bytes = WritePlacementSet(merged.set);
    return merged;
}

CString MergeText(const AddedCapture& added) {
    CString replaced = added.replaced ? platform::LoadText(IDS_MERGE_REPLACES) : CString();
    if (!added.dropped)
        return replaced;
    CString dropped = platform::FormatText(
        IDS_MERGE_DROPPED, {UnsignedText(static_cast<std::uint32_t>(kMaxPlacements)),
                            DesktopText(added.droppedPlacement.desktop)});
    return replaced.IsEmpty() ? dropped
                              : platform::FormatText(IDS_TWO_SENTENCES, {replaced, dropped});
}

CString PlacementsText(std::size_t count) {
    return platform::FormatText(count == 1 ? IDS_PLACEMENTS_ONE : IDS_PLACEMENTS_MANY,
                                {UnsignedText(static_cast<std::uint32_t>(count))});
}

CString CapturedPlacementText(const CapturedPlacement& placement) {
    static const UINT kOrdinals[kMaxCapturedMonitors] = {
        IDS_MONITOR_FIRST, IDS_MONITOR_SECOND, IDS_MONITOR_THIRD,   IDS_MONITOR_FOURTH,
        IDS_MONITOR_FIFTH, IDS_MONITOR_SIXTH,  IDS_MONITOR_SEVENTH, IDS_MONITOR_EIGHTH};
    const CapturedDesktop& desktop = placement.desktop;
    CString applied = AppliedPlacementText(placement.record);
    if (desktop.count > 1 && desktop.holder >= 0 && desktop.holder < desktop.count)
        return platform::FormatText(
            IDS_CAPTURED_ON_MONITOR,
            {DesktopText(desktop), platform::LoadText(kOrdinals[desktop.holder]), applied});
    return platform::FormatText(IDS_CAPTURED_ON, {DesktopText(desktop), applied});
}

CString DesktopText(const CapturedDesktop& desktop) {
    CString sizes[kMaxCapturedMonitors];
    int count = desktop.count < kMaxCapturedMonitors ? desktop.count : kMaxCapturedMonitors;
    for (int i = 0; i < count; ++i) {
        const CRect& m = desktop.monitors[i].monitor;
        sizes[i] =
            platform::FormatText(IDS_MONITOR_SIZE, {SignedText(m.Width()), SignedText(m.Height())});
    }
    return platform::FormatText(
        desktop.count == 1 ? IDS_DESKTOP_ONE : IDS_DESKTOP_MANY,
        {UnsignedText(static_cast<std::uint32_t>(desktop.count)), ListText(sizes, count)});
}

CString RectangleText(const PlacementRecord& record) {
    return platform::FormatText(IDS_RECTANGLE, {PointText(record.left, record.top),
                                                PointText(record.right, record.bottom)});
}

CString PointText(std::int32_t x, std::int32_t y) {
    return platform::FormatText(IDS_POINT, {SignedText(x), SignedText(y)});
}

CString PlacementFileText(const PlacementFile& file) {
    switch (file.state) {
    case PlacementFileState::kMissing:
        return platform::LoadText(IDS_FILE_MISSING);
    case PlacementFileState::kFolder:
        return platform::LoadText(IDS_FILE_FOLDER);
    case PlacementFileState::kLocked:
        return platform::LoadText(IDS_FILE_LOCKED);
    case PlacementFileState::kReadError:
        return platform::LoadText(IDS_FILE_READ_ERROR);
    case PlacementFileState::kTooShort:
        return platform::FormatText(IDS_FILE_TOO_SHORT,
                                    {UnsignedText(static_cast<std::uint32_t>(file.size)),
                                     UnsignedText(kPlacementRecordSize)});
    case PlacementFileState::kApplies:
        break;
    }
    return platform::FormatText(IDS_FILE_APPLIES, {AppliedPlacementText(file.record)});
}

CString AppliedPlacementText(const PlacementRecord& record) {
    PlacementRecord applied = RecordForStart(record);
    CString text = platform::FormatText(IDS_APPLIED,
                                        {RectangleText(applied), ShowCommandName(applied.showCmd)});
    UINT why = 0;
    switch (StartShowCommandOf(record.showCmd)) {
    case StartShowCommand::kHides:
        why = IDS_APPLIED_HIDES;
        break;
    case StartShowCommand::kMinimises:
        why = IDS_APPLIED_MINIMISES;
        break;
    case StartShowCommand::kUnknown:
        why = IDS_APPLIED_UNKNOWN;
        break;
    case StartShowCommand::kAsStored:
        return text;
    }
    return platform::FormatText(why, {text, ShowCommandName(record.showCmd)});
}

} // namespace setup
