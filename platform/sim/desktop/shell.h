// The simulated shell: the result a test scripts for starting a path, and the windows a started
// program shows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/desktop/clock.h"
#include "platform/sim/desktop/faults.h"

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
    bool started = false;         // the shell reported success
    int eventLogCallsBefore = 0;  // event sources registered and events reported before this call
    int launchLogCallsBefore = 0; // the launch log's operations before this call (kLogLocate on)
    std::map<Op, int> callsBefore; // every operation's calls before this one, by operation
};

// The user's answer to an administrator's approval.
enum class Elevation { kAccept, kCancel, kFail };

struct ElevatedCall {
    HWND owner;
    std::string program;
    std::string parameters;
};

class Shell {
public:
    // The shell's result for a path (any case); without one, 42 for an existing file, else 2.
    std::map<std::string, std::intptr_t> shellResults;
    std::map<std::string, std::vector<ProgramWindow>> programs; // by lower-case path
    std::vector<ShellCall> shellCalls;
    std::intptr_t shellFailure = 2; // the result of a start made to fail (Op::kShell)

    // Starts as administrator (of a program that exists): the user's answer, the system's reason
    // when the start fails (kFail), and what the program does once approved: it runs in the test's
    // process with the parameters and returns its exit code (without one it exits with 0).
    Elevation elevation = Elevation::kAccept;
    unsigned long elevationError = 2;
    std::function<unsigned long(const std::string& parameters)> elevatedProgram;
    std::vector<ElevatedCall> elevatedCalls;
    // How long the approval and the approved program take on the clock. The waiting window
    // answers what falls due meanwhile, as the Win32 wait dispatches its messages: it paints, and
    // a click on a control it disabled comes to nothing.
    Millis elevatedRunTime = 0;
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
