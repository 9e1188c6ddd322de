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

// The folder where Pro Tools would be installed, for a file dialog to open in when no stored
// folder exists: <Program Files>\Avid\Pro Tools, else <Program Files>\Digidesign\Pro Tools,
// where one is there, else the Program Files folder itself (64-bit Windows' own).
CString ProToolsInstallFolder();

} // namespace setup
