// KelvaraConfig's command line: the command, its operands and the options.
#pragma once

#include "platform/cstring.h"
#include "setup/app_settings.h"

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
    kPlacementRemove,
    kExport,
    kImport,
    kLog,
    kFind,
};

struct CommandLine {
    Verb verb = Verb::kHelp;
    const char* name = "";            // as the user knows it: "set delay", "placement show", ...
    CString operand;                  // N, on|off, PATH or FILE; empty when none was given
    CString app = setup::kDefaultApp; // --app
    CString target;                   // capture --to
    CString runs;                     // log --runs, when runsGiven
    bool runsGiven = false;
    CString use; // find --use, when useGiven
    bool useGiven = false;
};

// What is wrong with a command line that makes no command.
struct CommandLineFault {
    CString complaint; // one line: "set has no setting \"dealy\"; it takes delay, maximize, ..."
    // A line that shows the way out, when there is one: "Did you mean: KelvaraConfig set delay 7",
    // or the command again with a path that was split at its spaces in quotes.
    CString suggestion;
};

// False, with what is wrong in fault, when the words make no command.
bool ParseCommandLine(int count, const char* const* words, CommandLine* line,
                      CommandLineFault* fault);

} // namespace config
