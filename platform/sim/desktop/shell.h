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
    std::string caption = "";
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

    // A started program that ends by itself: this long after its start, with this exit code.
    struct ProgramEnd {
        Millis after;
        std::uint32_t exitCode;
    };
    std::map<std::string, ProgramEnd> programEnds; // by lower-case path
    // The processes the shell started, in order.
    struct Process {
        std::string path; // lower case
        Millis started;
        Millis ended; // kNever while it runs
        std::uint32_t exitCode;
    };
    std::vector<Process> processes;
};

} // namespace platform::sim
