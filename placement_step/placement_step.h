// Capturing the placement into C:\ProToolsScrn.grb from a program that runs as a standard user.
// Only an administrator may write at the root of C:, so the write runs in a step of its own,
// started elevated: the same program again with kSwitch and the record on its command line. The
// step takes nothing else from its caller and reads no setting (the elevated account need not be
// the studio user's): it checks the record and writes that one fixed path, as `capture` does.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/wnd.h"

namespace placement_step {

// KelvaraSettings.exe <kSwitch> <record>: the elevated side.
inline constexpr const char* kSwitch = "--write-placement";

enum class Result { kWritten, kCancelled, kFailed };

struct Outcome {
    Result result;
    // When the step did not run: the system's reason (ERROR_CANCELLED when the user refused);
    // when it ran and failed: its exit code; 0 otherwise.
    unsigned long error;
    CString message; // one sentence for the user, naming the file and what became of it
};

// Starts programPath elevated ("runas") with the record, waits for it, and reports. A record
// the step would refuse (hidden or minimised window) is reported without asking for elevation.
Outcome WriteElevated(const char* programPath, const PlacementRecord& placement, const CWnd* owner);

// The elevated side: everything after the switch; returns the process exit code.
int RunStep(const char* argument);

} // namespace placement_step
