// Window positions on the simulated desktop are kept in the display's pixels. A thread inside a
// DpiUnawareScope sees them scaled to 96 DPI, as a program that knows nothing of scaling does.
#pragma once

#include "platform/types.h"

namespace platform::sim {

// From what the program passed to what lands on the display, and back.
PlacementRecord ToDisplayPixels(const PlacementRecord& seen);
PlacementRecord FromDisplayPixels(const PlacementRecord& shown);

} // namespace platform::sim
