// Starting programs through the shell, and the common controls, on the simulated desktop: the
// shell's result is scripted, and a started program shows the windows the test gave it.
#include "platform/sim/desktop.h"
#include "platform/shell_result.h"
#include "platform/shell.h"

namespace platform {

void InitCommonControls() {}

bool ShellOpen(HWND owner, const char* file, int* result) {
    platform::sim::Shell& shell = platform::sim::TheShell();
    platform::sim::Millis now = platform::sim::TheClock().Now();
    shell.shellCalls.push_back(platform::sim::ShellCall{now, owner, file, false});
    std::string key = platform::sim::Lower(file);
    std::intptr_t scriptedResult = 2; // file not found
    auto scripted = shell.shellResults.find(key);
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kShell))
        scriptedResult = shell.shellFailure;
    else if (scripted != shell.shellResults.end())
        scriptedResult = scripted->second;
    else if (platform::sim::TheFileSystem().File(file))
        scriptedResult = 42;
    int code = ShellResultCode(static_cast<std::uintptr_t>(scriptedResult));
    *result = code;
    if (code > kShellLastError) {
        shell.shellCalls.back().started = true;
        auto end = shell.programEnds.find(key);
        shell.processes.push_back(platform::sim::Shell::Process{
            key, now,
            end == shell.programEnds.end() ? platform::sim::kNever : now + end->second.after,
            end == shell.programEnds.end() ? 0u : end->second.exitCode});
        auto program = shell.programs.find(key);
        if (program != shell.programs.end()) {
            for (const platform::sim::ProgramWindow& window : program->second) {
                platform::sim::Millis created = now + window.after;
                platform::sim::Millis destroyed = window.lifetime == platform::sim::kNever
                                                      ? platform::sim::kNever
                                                      : created + window.lifetime;
                platform::sim::TheScreen().AddWindow(window.className, created, destroyed,
                                                     window.caption);
            }
        }
        return true;
    }
    return false;
}

} // namespace platform
