// Starting programs through the shell, and the common controls, on the simulated desktop: the
// shell's result is scripted, and a started program shows the windows the test gave it.
#include "platform/sim/desktop.h"
#include "platform/shell_result.h"
#include "platform/shell.h"

namespace platform {

void InitCommonControls() {}

bool ShellOpen(HWND owner, const char* file, int* failure) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.shellCalls.push_back(sim::ShellCall{desktop.Now(), owner, file, false});
    std::string key = sim::Lower(file);
    std::intptr_t result = 2; // file not found
    auto scripted = desktop.shellResults.find(key);
    if (desktop.Fails(sim::Op::kShell))
        result = desktop.shellFailure;
    else if (scripted != desktop.shellResults.end())
        result = scripted->second;
    else if (desktop.File(file))
        result = 42;
    int code = ShellResultCode(static_cast<std::uintptr_t>(result));
    if (code > kShellLastError) {
        desktop.shellCalls.back().started = true;
        auto program = desktop.programs.find(key);
        if (program != desktop.programs.end()) {
            for (const sim::ProgramWindow& window : program->second) {
                sim::Millis created = desktop.Now() + window.after;
                sim::Millis destroyed =
                    window.lifetime == sim::kNever ? sim::kNever : created + window.lifetime;
                desktop.AddWindow(window.className, created, destroyed);
            }
        }
        return true;
    }
    *failure = code;
    return false;
}

} // namespace platform
