// `placement show`, `placement check` and `placement remove`: a placement file decoded with the
// desktops it keeps, Kelvara's verdict on it for this desktop, and one placement removed.
#include "config/commands.h"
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
        Complain(line.name, path + ": no such file");
        return true;
    case PlacementFileState::kFolder:
        Complain(line.name, path == CString(kPlacementFilePath)
                                ? setup::FolderInPlaceText(path)
                                : path + ": a folder, not a placement file");
        return true;
    case PlacementFileState::kLocked:
        Complain(line.name, path + ": cannot be opened (another program holds it, or access is "
                                   "denied)");
        return true;
    case PlacementFileState::kReadError:
        Complain(line.name, path + ": cannot be read");
        return true;
    default:
        return false;
    }
}

CString SizeText(std::size_t size) {
    return UnsignedText(static_cast<std::uint32_t>(size)) + (size == 1 ? " byte" : " bytes");
}

// What the bytes after the record are, for `show`.
CString DesktopPartText(const PlacementSet& set) {
    switch (set.part) {
    case DesktopPart::kNone:
        break;
    case DesktopPart::kForeign:
        return "none: the bytes after the record are not Kelvara's, or are damaged; the record "
               "alone counts";
    case DesktopPart::kNewerVersion:
        return "kept by a later version of Kelvara, which this one does not read; the record "
               "alone counts";
    case DesktopPart::kDesktops:
        return setup::PlacementsText(set.placements.size()) +
               ", one for each desktop it was captured on, newest first (the record above is "
               "placement 1's)";
    }
    return "none";
}

// The placements, numbered, the one for this desktop marked; then this desktop.
CString PlacementList(const PlacementSet& set, const CapturedDesktop* today) {
    int match = today ? MatchingPlacement(set, *today) : -1;
    CString text;
    for (std::size_t i = 0; i < set.placements.size(); ++i) {
        text += CString("  ") + UnsignedText(static_cast<std::uint32_t>(i + 1)) + "  " +
                setup::CapturedPlacementText(set.placements[i]) +
                (static_cast<int>(i) == match ? " (this desktop)" : "") + "\n";
    }
    if (!today)
        return text + "This desktop: its monitors cannot be read\n";
    text += CString("This desktop: ") + setup::DesktopText(*today) + ": ";
    if (match >= 0)
        return text + "placement " + UnsignedText(static_cast<std::uint32_t>(match + 1)) +
               " was captured on it\n";
    return text + "no placement was captured on it, so a start adapts one to it\n";
}

} // namespace

int RunPlacementShow(const CommandLine& line) {
    CString path = PathOf(line);
    setup::PlacementFileSet read = setup::ReadPlacementFileSet(path);
    const PlacementFile& file = read.file;
    if (ComplainUnreadable(line, path, file))
        return kExitFailed;
    CString text = CString("File:       ") + path + ", " + SizeText(file.size) + "\n";
    if (file.state == PlacementFileState::kTooShort) {
        text += CString("Kelvara:    does not apply it: a placement takes ") +
                UnsignedText(kPlacementRecordSize) + " bytes";
        Say(text);
        return kExitDone;
    }
    const PlacementRecord& r = file.record;
    if (PlacementSense sense = SenseOf(r); sense != PlacementSense::kPlacement) {
        // Its bytes are not shown as fields: they would read as a window nobody placed.
        text += CString("Kelvara:    ") +
                NoPlacementText(file, sense, EqualsIgnoreCase(path, kPlacementFilePath));
        Say(text);
        return kExitDone;
    }
    text += CString("Show:       ") + ShowCommandName(r.showCmd) + "\n";
    text += CString("Normal:     ") + setup::RectangleText(r) + ", " +
            SignedText(r.right - r.left) + " x " + SignedText(r.bottom - r.top) + "\n";
    text += CString("Minimized:  ") + setup::PointText(r.minX, r.minY) + "\n";
    text += CString("Maximized:  ") + setup::PointText(r.maxX, r.maxY) + "\n";
    text += CString("Flags:      ") + UnsignedText(r.flags) + "\n";
    text += CString("Length:     ") + UnsignedText(r.length);
    if (r.length != kPlacementRecordSize)
        text += CString(" (Kelvara sets it to ") + UnsignedText(kPlacementRecordSize) +
                " as it applies the record)";
    text += "\n";
    text += "Kelvara:    applies it";
    if (file.size > kPlacementRecordSize)
        text += CString(" (its first ") + UnsignedText(kPlacementRecordSize) + " bytes)";
    if (RecordForStart(r).showCmd != r.showCmd)
        text += CString(" as ") + setup::AppliedPlacementText(r);
    // A record alone is all there is to say; past it, what the rest of the file holds.
    if (file.size > kPlacementRecordSize) {
        const PlacementSet& set = read.set;
        text += CString("\nDesktops:   ") + DesktopPartText(set);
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
        Complain(line.name, path + ": " + SizeText(file.size) + ", too short for a placement (" +
                                UnsignedText(kPlacementRecordSize) +
                                " bytes): Kelvara does not apply it");
        return kExitFailed;
    }
    if (PlacementSense sense = SenseOf(file.record); sense != PlacementSense::kPlacement) {
        Complain(line.name,
                 path + ": " + SizeText(file.size) + ", " +
                     NoPlacementText(file, sense, EqualsIgnoreCase(path, kPlacementFilePath)));
        return kExitFailed;
    }
    const PlacementSet& set = read.set;
    if (set.part != DesktopPart::kDesktops) {
        Say(path + ": Kelvara applies it: " + setup::AppliedPlacementText(file.record));
        return kExitDone;
    }
    CapturedDesktop today;
    if (!setup::ReadTodaysDesktop(&today)) {
        Complain(line.name, path + ": this desktop's monitors cannot be read, so no placement can "
                                   "be matched to it");
        return kExitFailed;
    }
    int match = MatchingPlacement(set, today);
    if (match < 0) {
        Complain(line.name, path + ": none of its " + setup::PlacementsText(set.placements.size()) +
                                " was captured on this desktop (" + setup::DesktopText(today) +
                                "): a start adapts one to it; capture here to keep one for it");
        return kExitFailed;
    }
    Say(path + ": Kelvara applies placement " +
        UnsignedText(static_cast<std::uint32_t>(match + 1)) + " of " +
        UnsignedText(static_cast<std::uint32_t>(set.placements.size())) +
        ", captured on this desktop (" + setup::DesktopText(today) + "): " +
        setup::AppliedPlacementText(set.placements[static_cast<std::size_t>(match)].record));
    return kExitDone;
}

int RunPlacementRemove(const CommandLine& line) {
    const CString path(kPlacementFilePath);
    std::uint32_t number = 0;
    if (!ParseUnsigned(line.operand, &number) || number == 0) {
        Complain(line.name, CString("\"") + line.operand +
                                "\" is not a placement's number: placement show numbers them "
                                "from 1");
        ShowCommandUsage("placement remove N [--app NAME]\n"
                         "  remove placement N, as placement show numbers them, from "
                         "C:\\ProToolsScrn.grb\n");
        return kExitUsage;
    }
    setup::PlacementFileSet existing = setup::ReadPlacementFileSet(path);
    if (ComplainUnreadable(line, path, existing.file))
        return kExitFailed;
    PlacementSet set = existing.set;
    if (set.part != DesktopPart::kDesktops) {
        Complain(line.name, path + ": keeps no placements of Kelvara's, one for each desktop, so "
                                   "there is none to remove; capture replaces its record");
        return kExitFailed;
    }
    const CapturedPlacement removed =
        number <= set.placements.size() ? set.placements[number - 1] : CapturedPlacement{};
    switch (RemovePlacement(&set, number - 1)) {
    case Removal::kNoSuchPlacement:
        Complain(line.name, path + " has no placement " + UnsignedText(number) + ": it keeps " +
                                setup::PlacementsText(set.placements.size()) +
                                " (placement show lists them)");
        return kExitFailed;
    case Removal::kLastPlacement:
        Complain(line.name, path + " keeps only this placement, and a placement file keeps "
                                   "one; capture another first, or set maximize off to place "
                                   "no window");
        return kExitFailed;
    case Removal::kRemoved:
        break;
    }
    std::vector<std::uint8_t> bytes = WritePlacementSet(set);
    if (!WritePlacementFile(line, path, bytes, true))
        return kExitFailed;
    Say(CString("Removed placement ") + UnsignedText(number) + ", " +
        setup::CapturedPlacementText(removed) + "\nWrote " + path + " (" +
        UnsignedText(static_cast<std::uint32_t>(bytes.size())) + " bytes, " +
        setup::PlacementsText(set.placements.size()) + ").");
    return kExitDone;
}

} // namespace config
