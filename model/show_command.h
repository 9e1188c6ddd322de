// Names of the show commands a placement record may hold.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

// "SW_SHOWNORMAL (1)", or "unknown (42)".
CString ShowCommandName(std::uint32_t showCmd);
// True for the commands that leave a window minimised.
bool MinimisesWindow(std::uint32_t showCmd);
