// `placement show` and `placement check`: a placement file decoded, and Kelvara's verdict on it.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "config/placement_sense.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "model/write_failure.h"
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
                                ? FolderInPlaceText(path)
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

} // namespace

int RunPlacementShow(const CommandLine& line) {
    CString path = PathOf(line);
    PlacementFile file = setup::ReadPlacementFile(path);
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
    Say(text);
    return kExitDone;
}

int RunPlacementCheck(const CommandLine& line) {
    CString path = PathOf(line);
    PlacementFile file = setup::ReadPlacementFile(path);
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
    Say(path + ": Kelvara applies it: " + setup::AppliedPlacementText(file.record));
    return kExitDone;
}

} // namespace config
