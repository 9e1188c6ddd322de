// `placement show`, `placement check` and `placement remove`: a placement file decoded with the
// desktops it keeps, Kelvara's verdict on it for this desktop, and one placement removed.
#include "config/commands.h"
#include "config/config_resource.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "config/placement_sense.h"
#include "model/captured_desktop.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "setup/write_failure.h"
#include "platform/mbstring.h"
#include "setup/capture.h"

namespace config {
namespace {

CString PathOf(const CommandLine& line) {
    return line.operand.IsEmpty() ? CString(kPlacementFilePath) : line.operand;
}

// The states in which there is nothing to decode.
bool ComplainUnreadable(const CommandLine& line, const CString& path, const PlacementFile& file) {
    switch (file.state) {
    case PlacementFileState::kMissing:
        Complain(line.name, Text(IDS_NO_SUCH_FILE, {path}));
        return true;
    case PlacementFileState::kFolder:
        Complain(line.name, path == CString(kPlacementFilePath) ? setup::FolderInPlaceText(path)
                                                                : Text(IDS_FILE_IS_FOLDER, {path}));
        return true;
    case PlacementFileState::kLocked:
        Complain(line.name, Text(IDS_FILE_CANNOT_OPEN, {path}));
        return true;
    case PlacementFileState::kReadError:
        Complain(line.name, Text(IDS_FILE_UNREADABLE, {path}));
        return true;
    default:
        return false;
    }
}

CString SizeText(std::size_t size) {
    return Text(size == 1 ? IDS_SIZE_ONE_BYTE : IDS_SIZE_BYTES,
                {UnsignedText(static_cast<std::uint32_t>(size))});
}

// What the bytes after the record are, for `show`.
CString DesktopPartText(const PlacementSet& set) {
    switch (set.part) {
    case DesktopPart::kNone:
        break;
    case DesktopPart::kForeign:
        return Text(IDS_DESKTOPS_FOREIGN);
    case DesktopPart::kNewerVersion:
        return Text(IDS_DESKTOPS_NEWER);
    case DesktopPart::kDesktops:
        return Text(IDS_DESKTOPS_KEPT, {setup::PlacementsText(set.placements.size())});
    }
    return Text(IDS_DESKTOPS_NONE);
}

// The placements, numbered, the one for this desktop marked; then this desktop.
CString PlacementList(const PlacementSet& set, const CapturedDesktop* today) {
    int match = today ? MatchingPlacement(set, *today) : -1;
    CString text;
    for (std::size_t i = 0; i < set.placements.size(); ++i) {
        text += Text(static_cast<int>(i) == match ? IDS_PLACEMENT_ENTRY_HERE : IDS_PLACEMENT_ENTRY,
                     {UnsignedText(static_cast<std::uint32_t>(i + 1)),
                      setup::CapturedPlacementText(set.placements[i])}) +
                "\n";
    }
    if (!today)
        return text + Text(IDS_THIS_DESKTOP_UNKNOWN) + "\n";
    if (match >= 0)
        return text +
               Text(IDS_THIS_DESKTOP_MATCH, {setup::DesktopText(*today),
                                             UnsignedText(static_cast<std::uint32_t>(match + 1))}) +
               "\n";
    return text + Text(IDS_THIS_DESKTOP_NO_MATCH, {setup::DesktopText(*today)}) + "\n";
}

} // namespace

int RunPlacementShow(const CommandLine& line) {
    CString path = PathOf(line);
    setup::PlacementFileSet read = setup::ReadPlacementFileSet(path);
    const PlacementFile& file = read.file;
    if (ComplainUnreadable(line, path, file))
        return kExitFailed;
    CString text = Text(IDS_SHOW_FILE, {path, SizeText(file.size)}) + "\n";
    if (file.state == PlacementFileState::kTooShort) {
        text += Text(IDS_SHOW_TOO_SHORT, {UnsignedText(kPlacementRecordSize)});
        Say(text);
        return kExitDone;
    }
    const PlacementRecord& r = file.record;
    if (PlacementSense sense = SenseOf(r); sense != PlacementSense::kPlacement) {
        // Its bytes are not shown as fields: they would read as a window nobody placed.
        text += Text(IDS_SHOW_VERDICT,
                     {NoPlacementText(file, sense, EqualsIgnoreCase(path, kPlacementFilePath))});
        Say(text);
        return kExitDone;
    }
    const CString recordSize = UnsignedText(kPlacementRecordSize);
    text += Text(IDS_SHOW_SHOW, {ShowCommandName(r.showCmd)}) + "\n";
    text += Text(IDS_SHOW_NORMAL, {setup::RectangleText(r), SignedText(r.right - r.left),
                                   SignedText(r.bottom - r.top)}) +
            "\n";
    text += Text(IDS_SHOW_MINIMIZED, {setup::PointText(r.minX, r.minY)}) + "\n";
    text += Text(IDS_SHOW_MAXIMIZED, {setup::PointText(r.maxX, r.maxY)}) + "\n";
    text += Text(IDS_SHOW_FLAGS, {UnsignedText(r.flags)}) + "\n";
    text += Text(r.length != kPlacementRecordSize ? IDS_SHOW_LENGTH_SET : IDS_SHOW_LENGTH,
                 {UnsignedText(r.length), recordSize}) +
            "\n";
    const bool part = file.size > kPlacementRecordSize;
    if (RecordForStart(r).showCmd != r.showCmd)
        text += Text(part ? IDS_SHOW_APPLIES_FIRST_AS : IDS_SHOW_APPLIES_AS,
                     {setup::AppliedPlacementText(r), recordSize});
    else
        text += Text(part ? IDS_SHOW_APPLIES_FIRST : IDS_SHOW_APPLIES, {recordSize});
    // A record alone is all there is to say; past it, what the rest of the file holds.
    if (part) {
        const PlacementSet& set = read.set;
        text += CString("\n") + Text(IDS_SHOW_DESKTOPS, {DesktopPartText(set)});
        if (set.part == DesktopPart::kDesktops) {
            CapturedDesktop today;
            bool known = setup::ReadTodaysDesktop(&today);
            text += "\n" + PlacementList(set, known ? &today : nullptr);
            text = text.Left(text.GetLength() - 1); // Say ends the line
        }
    }
    Say(text);
    return kExitDone;
}

int RunPlacementCheck(const CommandLine& line) {
    CString path = PathOf(line);
    setup::PlacementFileSet read = setup::ReadPlacementFileSet(path);
    const PlacementFile& file = read.file;
    if (ComplainUnreadable(line, path, file))
        return kExitFailed;
    if (file.state != PlacementFileState::kApplies) {
        // The one state left: fewer bytes than a record.
        Complain(line.name, Text(IDS_CHECK_TOO_SHORT,
                                 {path, SizeText(file.size), UnsignedText(kPlacementRecordSize)}));
        return kExitFailed;
    }
    if (PlacementSense sense = SenseOf(file.record); sense != PlacementSense::kPlacement) {
        Complain(line.name,
                 Text(IDS_CHECK_NO_PLACEMENT,
                      {path, SizeText(file.size),
                       NoPlacementText(file, sense, EqualsIgnoreCase(path, kPlacementFilePath))}));
        return kExitFailed;
    }
    const PlacementSet& set = read.set;
    if (set.part != DesktopPart::kDesktops) {
        Say(Text(IDS_CHECK_APPLIES, {path, setup::AppliedPlacementText(file.record)}));
        return kExitDone;
    }
    CapturedDesktop today;
    if (!setup::ReadTodaysDesktop(&today)) {
        Complain(line.name, Text(IDS_CHECK_NO_MONITORS, {path}));
        return kExitFailed;
    }
    int match = MatchingPlacement(set, today);
    if (match < 0) {
        Complain(line.name,
                 Text(IDS_CHECK_NO_MATCH, {path, setup::PlacementsText(set.placements.size()),
                                           setup::DesktopText(today)}));
        return kExitFailed;
    }
    Say(Text(
        IDS_CHECK_MATCH,
        {path, UnsignedText(static_cast<std::uint32_t>(match + 1)),
         UnsignedText(static_cast<std::uint32_t>(set.placements.size())), setup::DesktopText(today),
         setup::AppliedPlacementText(set.placements[static_cast<std::size_t>(match)].record)}));
    return kExitDone;
}

int RunPlacementRemove(const CommandLine& line) {
    const CString path(kPlacementFilePath);
    std::uint32_t number = 0;
    if (!ParseUnsigned(line.operand, &number) || number == 0) {
        Complain(line.name, Text(IDS_NOT_A_PLACEMENT_NUMBER, {line.operand}));
        ShowCommandUsage(Text(IDS_USAGE_PLACEMENT_REMOVE, {kPlacementFilePath}));
        return kExitUsage;
    }
    setup::PlacementFileSet existing = setup::ReadPlacementFileSet(path);
    if (ComplainUnreadable(line, path, existing.file))
        return kExitFailed;
    PlacementSet set = existing.set;
    if (set.part != DesktopPart::kDesktops) {
        Complain(line.name, Text(IDS_REMOVE_NO_SET, {path}));
        return kExitFailed;
    }
    const CapturedPlacement removed =
        number <= set.placements.size() ? set.placements[number - 1] : CapturedPlacement{};
    switch (RemovePlacement(&set, number - 1)) {
    case Removal::kNoSuchPlacement:
        Complain(line.name,
                 Text(IDS_REMOVE_NO_SUCH,
                      {path, UnsignedText(number), setup::PlacementsText(set.placements.size())}));
        return kExitFailed;
    case Removal::kLastPlacement:
        Complain(line.name, Text(IDS_REMOVE_LAST, {path}));
        return kExitFailed;
    case Removal::kRemoved:
        break;
    }
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    if (!WritePlacementFile(line, path, bytes, true))
        return kExitFailed;
    Say(Text(IDS_REMOVED, {UnsignedText(number), setup::CapturedPlacementText(removed)}) + "\n" +
        Text(IDS_WROTE_FILE, {path, UnsignedText(static_cast<std::uint32_t>(bytes.size())),
                              setup::PlacementsText(set.placements.size())}));
    return kExitDone;
}

} // namespace config
