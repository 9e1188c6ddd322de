/*
 * Judges a record by its field values alone and puts the verdict into words. SenseOf returns the
 * first test that fails, and NoPlacementText turns that result into the sentence shown to the
 * user.
 */
#include "config/placement_sense.h"

#include "config/config_resource.h"
#include "config/output.h"
#include "model/number_text.h"

namespace config {
namespace {

bool Within(std::int32_t value) {
    // The range is that of a signed 16-bit number, -32768 to 32767.
    return value >= -kFarthestCoordinate - 1 && value <= kFarthestCoordinate;
}

} // namespace

PlacementSense SenseOf(const PlacementRecord& record) {
    // Equal sides fail too: left 100 and right 100 leave no width.
    if (!Within(record.left) || !Within(record.top) || !Within(record.right) ||
        !Within(record.bottom) || record.left >= record.right || record.top >= record.bottom)
        return PlacementSense::kNoRectangle;
    if (!Within(record.minX) || !Within(record.minY) || !Within(record.maxX) ||
        !Within(record.maxY))
        return PlacementSense::kPointOutOfRange;
    // One familiar field is enough: a record with length 0 still passes if its show command is
    // known.
    if (record.length != kPlacementRecordSize &&
        StartShowCommandOf(record.showCmd) == StartShowCommand::kUnknown)
        return PlacementSense::kForeignFields;
    return PlacementSense::kPlacement;
}

CString NoPlacementText(const PlacementFile& file, PlacementSense sense, bool kelvarasFile) {
    const CString size = UnsignedText(kPlacementRecordSize);
    CString what;
    switch (sense) {
    case PlacementSense::kNoRectangle:
        what = Text(IDS_SENSE_NO_RECTANGLE);
        break;
    case PlacementSense::kPointOutOfRange:
        what = Text(IDS_SENSE_POINT_OUT_OF_RANGE);
        break;
    case PlacementSense::kForeignFields:
    case PlacementSense::kPlacement:
        what = Text(IDS_SENSE_FOREIGN_FIELDS, {size});
        break;
    }
    // The size decides the wording: a file of exactly the record's size is described whole, any
    // other by its first bytes.
    CString text = Text(file.size == kPlacementRecordSize ? IDS_NO_PLACEMENT_BYTES
                                                          : IDS_NO_PLACEMENT_FIRST_BYTES,
                        {size, what});
    return kelvarasFile ? Text(IDS_NO_PLACEMENT_STILL_APPLIED, {text}) : text;
}

} // namespace config
