// One function per KelvaraConfig command; each returns the exit status.
#pragma once

#include <cstdint>
#include <vector>

#include "config/command_line.h"
#include "settings/autostart.h"

namespace config {

// The command line's words as the system keeps them, in UTF-16: each converted to the ANSI code
// page exactly and then run, or, when a word holds a character the code page cannot hold exactly
// (or a lone surrogate), refused with a sentence that names it before anything is read or
// written.
int RunWideCommand(int count, const char16_t* const* words);
int RunShow(const CommandLine& line);
int RunSetDelay(const CommandLine& line);
int RunSetMaximize(const CommandLine& line);
int RunSetExe(const CommandLine& line);
int RunSetAutostart(const CommandLine& line);
int RunCapture(const CommandLine& line);
int RunPlacementShow(const CommandLine& line);
int RunPlacementCheck(const CommandLine& line);
int RunPlacementRemove(const CommandLine& line);
int RunExport(const CommandLine& line);
int RunImport(const CommandLine& line);
int RunLog(const CommandLine& line);
int RunFind(const CommandLine& line);

// Stores the program at fullPath as Program Folder and Program Executable, after Kelvara's Browse
// rule and the policy, and says what was stored: "set exe" and "find --use" alike.
int StoreProgram(const CommandLine& line, const CString& fullPath);

// Writes a placement file whole, in one step that leaves the old file as it was when it fails,
// and says why it failed. machinesFile: C:\ProToolsScrn.grb, which only administrators may
// change, rather than a file of the user's own.
bool WritePlacementFile(const CommandLine& line, const CString& path,
                        const std::vector<std::uint8_t>& bytes, bool machinesFile);

// The sign-in start's values in words where they do not start the launcher beside
// KelvaraConfig.exe, for `show` and `set autostart`: what this user's value names and how to
// remove it, and what the machine's value names and who can remove it. Empty when the value
// starts that launcher or is not there.
CString PerUserRunNote(const settings::Autostart& autostart, const CString& app);
CString MachineRunNote(const settings::Autostart& autostart, const CString& app);

// Parses the words after the program's name and runs the command.
int RunCommand(int count, const char* const* words);

} // namespace config
