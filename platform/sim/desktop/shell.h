// The simulated shell: the result a test scripts for starting a path, and the windows a started
// program shows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/desktop/clock.h"

namespace platform::sim {

// What a started program does: which windows it shows, when (from its start) and for how long.
struct ProgramWindow {
    std::string className;
    Millis after;
    Millis lifetime = kNever;
};

struct ShellCall {
    Millis at;
    HWND owner;
    std::string file;
    bool started = false; // the shell reported success
};

class Shell {
public:
    // The shell's result for a path (any case); without one, 42 for an existing file, else 2.
    std::map<std::string, std::intptr_t> shellResults;
    std::map<std::string, std::vector<ProgramWindow>> programs; // by lower-case path
    std::vector<ShellCall> shellCalls;
    std::intptr_t shellFailure = 2; // the result of a start made to fail (Op::kShell)
};

} // namespace platform::sim
