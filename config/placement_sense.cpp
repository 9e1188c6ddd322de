#include "config/placement_sense.h"

#include "model/number_text.h"

namespace config {
namespace {

bool Within(std::int32_t value) {
    return value >= -kFarthestCoordinate - 1 && value <= kFarthestCoordinate;
}

} // namespace

PlacementSense SenseOf(const PlacementRecord& record) {
    if (!Within(record.left) || !Within(record.top) || !Within(record.right) ||
        !Within(record.bottom) || record.left >= record.right || record.top >= record.bottom)
        return PlacementSense::kNoRectangle;
    if (!Within(record.minX) || !Within(record.minY) || !Within(record.maxX) ||
        !Within(record.maxY))
        return PlacementSense::kPointOutOfRange;
    if (record.length != kPlacementRecordSize &&
        StartShowCommandOf(record.showCmd) == StartShowCommand::kUnknown)
        return PlacementSense::kForeignFields;
    return PlacementSense::kPlacement;
}

CString NoPlacementText(const PlacementFile& file, PlacementSense sense, bool kelvarasFile) {
    CString text = CString("no placement of Kelvara's: read as one, its ") +
                   (file.size == kPlacementRecordSize ? "" : "first ") +
                   UnsignedText(kPlacementRecordSize) + " bytes give ";
    switch (sense) {
    case PlacementSense::kNoRectangle:
        text += "a normal rectangle no window can have";
        break;
    case PlacementSense::kPointOutOfRange:
        text += "a minimised or maximised position beyond any screen";
        break;
    case PlacementSense::kForeignFields:
    case PlacementSense::kPlacement:
        text += CString("neither a placement's length (") + UnsignedText(kPlacementRecordSize) +
                ") nor a show command Windows knows";
        break;
    }
    if (kelvarasFile)
        text += "; with Maximize on, a start still hands them to Windows: capture the Pro Tools "
                "window to replace the file";
    return text;
}

} // namespace config
