// The placement file as the set-up programs report it: read from disk without changing it, and
// told in words.
#pragma once

#include <cstdint>

#include "model/placement_record.h"
#include "platform/cstring.h"

namespace setup {

// Looks at the file without changing it; whatever the disk answers is told in the state.
PlacementFile ReadPlacementFile(const char* path);

// "(120,100)-(900,640)"
CString RectangleText(const PlacementRecord& record);
// "(-1,-1)"
CString PointText(std::int32_t x, std::int32_t y);
// One phrase on whether a start of Kelvara applies the file: "applies: normal rectangle ...",
// "missing", "too short to apply (3 bytes of 44)", ...
CString PlacementFileText(const PlacementFile& file);
// What a start does with a record it applies: "normal rectangle (120,100)-(900,640),
// SW_SHOWNORMAL (1)", with a warning when it minimises Pro Tools.
CString AppliedPlacementText(const PlacementRecord& record);

} // namespace setup
