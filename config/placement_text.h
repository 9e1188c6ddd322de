// Placements and placement files in words.
#pragma once

#include "model/placement_file.h"
#include "platform/cstring.h"

namespace config {

// "(120,100)-(900,640)"
CString RectangleText(const PlacementRecord& record);
// "(-1,-1)"
CString PointText(std::int32_t x, std::int32_t y);
// One phrase on whether a start of Kelvara applies the file: "applies: normal rectangle ...",
// "missing", "too short to apply (3 bytes of 44)", ...
CString PlacementFileText(const PlacementFile& file);

} // namespace config
