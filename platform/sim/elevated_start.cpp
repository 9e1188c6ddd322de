// Starting a program as administrator on the simulated desktop: the test scripts the user's
// answer and what the program does, and reads the calls made.
#include "platform/elevated_start.h"

#include "platform/sim/desktop.h"

namespace platform {

ElevatedRun RunElevatedAndWait(HWND owner, const char* program, const char* parameters) {
    platform::sim::Shell& shell = platform::sim::TheShell();
    shell.elevatedCalls.push_back(platform::sim::ElevatedCall{owner, program, parameters});
    ElevatedRun run;
    switch (shell.elevation) {
    case platform::sim::Elevation::kCancel:
        run.start = ElevatedStart::kCancelled;
        run.error = kErrorCancelled;
        return run;
    case platform::sim::Elevation::kFail:
        run.start = ElevatedStart::kFailed;
        run.error = shell.elevationError;
        return run;
    case platform::sim::Elevation::kAccept:
        break;
    }
    run.start = ElevatedStart::kRan;
    run.exitCode = shell.elevatedProgram ? shell.elevatedProgram(parameters) : 0;
    return run;
}

} // namespace platform
