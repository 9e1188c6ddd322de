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

// --- an entry found, in words

// "23.12.0.105", or "no version" when the file has no version block.
CString VersionText(const FoundProgram& program);
// "Pro Tools 23.12.0.105: C:\Program Files\Avid\Pro Tools\ProTools.exe": the line both set-up
// programs show for an entry.
CString FoundProgramText(const FoundProgram& program);
// FoundProgramText with the path shortened in the middle (PathShortenedInMiddle) so that the
// whole row takes at most maxChars characters: the line for a box too narrow for the whole entry.
CString FoundProgramShortText(const FoundProgram& program, int maxChars);

} // namespace setup
