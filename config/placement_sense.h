// Whether the first 44 bytes of a file are a placement at all. A start of Kelvara hands the first
// 44 bytes of whatever file it finds to Windows; KelvaraConfig tells a file that no capture could
// have written (a .reg file, a picture) from a placement, rather than show its bytes as one.
#pragma once

#include <cstdint>

#include "model/placement_record.h"
#include "platform/cstring.h"

namespace config {

// Windows keeps a window's coordinates within 16 bits: a minimised window sits at -32000.
constexpr std::int32_t kFarthestCoordinate = 32767;

enum class PlacementSense {
    kPlacement,
    kNoRectangle,     // the normal rectangle has left >= right or top >= bottom, or a side
                      // beyond kFarthestCoordinate
    kPointOutOfRange, // the minimised or maximised position is beyond kFarthestCoordinate
    kForeignFields,   // the length is not 44 and the show command is none Windows knows: the
                      // two fields every capture writes
};

PlacementSense SenseOf(const PlacementRecord& record);

// For a file that Kelvara would apply (PlacementFileState::kApplies) but that is no placement:
// "no placement of Kelvara's: read as one, its first 44 bytes give a normal rectangle
// no window can have"; for Kelvara's own file (kelvarasFile), also what a start does with it.
CString NoPlacementText(const PlacementFile& file, PlacementSense sense, bool kelvarasFile);

} // namespace config
