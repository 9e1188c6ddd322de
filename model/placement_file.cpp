#include "model/placement_file.h"

#include "model/placement_record.h"

PlacementFile JudgePlacementFile(const std::uint8_t* first, std::size_t size) {
    PlacementFile result;
    result.size = size;
    result.state = DecodePlacement(first, size < kPlacementRecordSize ? size : kPlacementRecordSize,
                                   &result.record)
                       ? PlacementFileState::kApplies
                       : PlacementFileState::kTooShort;
    return result;
}
