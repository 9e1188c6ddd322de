// Reading a placement file from disk, to tell the user what Kelvara would do with it.
#pragma once

#include "model/placement_file.h"

namespace config {

// Looks at the file without changing it; whatever the disk answers is told in the state.
PlacementFile ReadPlacementFile(const char* path);

} // namespace config
