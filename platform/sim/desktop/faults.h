// Failures a test plans for the simulated desktop: the n-th call of an operation fails.
#pragma once

#include <map>

namespace platform::sim {

// Platform operations that a test can make fail at a chosen call.
enum class Op {
    kRegOpen,
    kRegOpenMachine, // HKEY_LOCAL_MACHINE, read only
    kRegCreate,
    kRegQuery,
    kRegSet,
    kSetTimer,
    kShell,
    kFileOpen,
    kFileRead,
    kFindWindow,
    kSetPlacement,
    kFileDialog,
    kFileCreate,
    kFileWrite,
    kFileFlush,
    kFileMove,
    kFileDelete,
    // The launch log's own operations, and finding the started program's process.
    kLogLocate,   // asking where the user's local data folder is
    kLogFolder,   // creating the log's folder
    kLogSize,     // the log's size, for the rotation
    kLogRotate,   // moving the old log aside
    kLogOpen,     // opening the log for appending
    kLogWrite,    // writing one line
    kProcessFind, // looking for the started program's process
    kProcessEnd,  // asking whether it has ended
    // The event log's.
    kEventRegister, // registering the event source
    kEventReport,   // reporting one event
};

class Faults {
public:
    std::map<Op, int> failOnCall; // the call (counted from 1) that fails, by operation
    std::map<Op, int> calls;      // calls made so far, by operation
    int faultsFired = 0;          // planned failures that happened
    // Counts a call of op; true when the test wants this one to fail.
    bool Fails(Op op);
};

} // namespace platform::sim
