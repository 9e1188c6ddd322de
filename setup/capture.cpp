#include "setup/capture.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/monitors.h"
#include "platform/window_awareness.h"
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
    CString text;
    if (added.replaced)
        text += "It replaces the placement captured on this desktop before.";
    if (added.dropped)
        text += CString(text.IsEmpty() ? "" : " ") + "Kelvara keeps " +
                UnsignedText(static_cast<std::uint32_t>(kMaxPlacements)) +
                " placements: the oldest, captured on " +
                DesktopText(added.droppedPlacement.desktop) + ", was dropped.";
    return text;
}

CString PlacementsText(std::size_t count) {
    return UnsignedText(static_cast<std::uint32_t>(count)) +
           (count == 1 ? " placement" : " placements");
}

CString CapturedPlacementText(const CapturedPlacement& placement) {
    static const char* const kOrdinals[kMaxCapturedMonitors] = {
        "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth"};
    const CapturedDesktop& desktop = placement.desktop;
    CString text = CString("captured on ") + DesktopText(desktop);
    if (desktop.count > 1 && desktop.holder >= 0 && desktop.holder < desktop.count)
        text += CString(", on the ") + kOrdinals[desktop.holder];
    return text + ": " + AppliedPlacementText(placement.record);
}

CString DesktopText(const CapturedDesktop& desktop) {
    CString text = UnsignedText(static_cast<std::uint32_t>(desktop.count)) +
                   (desktop.count == 1 ? " monitor, " : " monitors, ");
    for (int i = 0; i < desktop.count; ++i) {
        const CRect& m = desktop.monitors[i].monitor;
        if (i > 0)
            text += i == desktop.count - 1 ? " and " : ", ";
        text += SignedText(m.Width()) + "x" + SignedText(m.Height());
    }
    return text;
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
