#include "config/placement_text.h"

#include "model/number_text.h"
#include "model/placement_record.h"
#include "model/show_command.h"

namespace config {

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
    CString text = CString("applies: normal rectangle ") + RectangleText(file.record) + ", " +
                   ShowCommandName(file.record.showCmd);
    if (MinimisesWindow(file.record.showCmd))
        text += " (minimises Pro Tools at every start)";
    return text;
}

} // namespace config
