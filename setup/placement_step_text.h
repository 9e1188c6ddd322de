// How the elevated placement step ended (placement_step/), in one sentence for the user that
// names the file and what became of it.
#pragma once

#include "placement_step/placement_step.h"
#include "platform/cstring.h"

namespace setup {

// "Wrote C:\ProToolsScrn.grb (220 bytes)."; "Not captured: the Pro Tools window is minimised:
// ... first. C:\ProToolsScrn.grb is unchanged."
CString PlacementStepText(const placement_step::Outcome& outcome);

} // namespace setup
