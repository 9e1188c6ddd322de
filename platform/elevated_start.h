// Starting a program as administrator and waiting for it to end. The system asks the user for
// an administrator's approval first; the answer and the program's exit code come back together.
#pragma once

#include "platform/types.h"

namespace platform {

enum class ElevatedStart {
    kRan,       // the program ran to its end: exitCode is its exit code
    kCancelled, // the user refused the approval: nothing ran
    kFailed,    // it could not be started: error is the system's reason
};

struct ElevatedRun {
    ElevatedStart start = ElevatedStart::kFailed;
    unsigned long error = 0;    // the system's error code when it did not run
    unsigned long exitCode = 0; // when it ran
};

// The system's code for an approval the user refused (ERROR_CANCELLED).
constexpr unsigned long kErrorCancelled = 1223;

// Starts program with the parameters through the shell's "runas" action, its prompt owned by
// owner (may be null), and waits until the program ends. The wait, which lasts as long as the
// user takes to answer, dispatches the calling thread's messages meanwhile: the owner keeps
// painting, and whatever it leaves enabled keeps working, so the caller disables what must not
// start anything before the program has ended.
ElevatedRun RunElevatedAndWait(HWND owner, const char* program, const char* parameters);

} // namespace platform
