// Starting a program as administrator on the simulated desktop: the program must exist, as the
// shell finds that out before it asks; then the test scripts the user's answer and what the
// program does, and reads the calls made.
#include "platform/elevated_start.h"

#include <string>

#include "platform/sim/desktop.h"

namespace platform {
namespace {

constexpr unsigned long kFileNotFound = 2;
constexpr unsigned long kPathNotFound = 3;

// The system's reason why program cannot be started, or 0 when it can.
unsigned long MissingProgram(const std::string& program) {
    platform::sim::FileSystem& files = platform::sim::TheFileSystem();
    std::size_t cut = program.find_last_of('\\');
    if (cut == std::string::npos || !files.HasFolder(program.substr(0, cut)))
        return kPathNotFound;
    platform::sim::SimFile* file = files.File(program);
    return file && !file->folder ? 0 : kFileNotFound;
}

} // namespace

ElevatedRun RunElevatedAndWait(HWND owner, const char* program, const char* parameters) {
    platform::sim::Shell& shell = platform::sim::TheShell();
    shell.elevatedCalls.push_back(platform::sim::ElevatedCall{owner, program, parameters});
    ElevatedRun run;
    if (unsigned long missing = MissingProgram(program)) {
        run.error = missing;
        return run;
    }
    switch (shell.elevation) {
    case platform::sim::Elevation::kCancel:
        run.start = ElevatedStart::kCancelled;
        run.error = kErrorCancelled;
        return run;
    case platform::sim::Elevation::kFail:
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
