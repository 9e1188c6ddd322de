// KelvaraConfig's command line: the command, its operands and the options.
#pragma once

#include "platform/cstring.h"

namespace config {

enum class Verb {
    kHelp,
    kShow,
    kSetDelay,
    kSetMaximize,
    kSetExe,
    kSetAutostart,
    kCapture,
    kPlacementShow,
    kPlacementCheck,
    kExport,
    kImport,
};

struct CommandLine {
    Verb verb = Verb::kHelp;
    const char* name = "";   // as the user knows it: "set delay", "placement show", ...
    CString operand;         // N, on|off, PATH or FILE; empty when none was given
    CString app = "Kelvara"; // --app
    CString target;          // capture --to
};

// False with a one-line complaint in problem when the words make no command.
bool ParseCommandLine(int count, const char* const* words, CommandLine* line, CString* problem);

// Why a launcher name cannot name a settings key, or null when it can: it must be a file name
// (no path, no reserved character), since it stands for the launcher's own file name.
const char* AppNameFault(const CString& name);

} // namespace config
