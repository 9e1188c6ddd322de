// The Pro Tools programs this machine has, wherever Windows or an installer recorded them, for
// the set-up programs to offer when the program Kelvara would start is not there. Kelvara itself
// never searches: it starts what is stored, or asks.
#pragma once

#include "model/found_programs.h"

namespace setup {

// Looks, in both registry views (64-bit and 32-bit), in the App Paths entries of ProTools.exe
// and ProToolsLE.exe and in the uninstall entries named "Pro Tools...", and in the "Pro Tools*"
// folders of Avid and Digidesign under both Program Files folders. Adds what it finds to found.
void FindProTools(FoundPrograms* found);

} // namespace setup
