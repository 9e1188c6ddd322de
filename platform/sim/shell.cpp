// Starting programs through the shell, and the common controls, on the simulated desktop: the
// shell's result is scripted (else it follows the file system as Win32's would), and a started
// program shows the windows the test gave it.
#include "platform/sim/desktop.h"
#include "platform/shell_result.h"
#include "platform/shell.h"

#include <initializer_list>
#include <string>

namespace platform {
namespace {

// What the shell's "open" answers for a path no test scripted, as Win32 does: a program, a text
// file or a folder opens; another file that exists has no program to open it; an empty path is
// refused as a bad format; a missing file or folder is not found (2 for both, as ShellExecute
// folds a missing folder into "file not found").
std::intptr_t UnscriptedResult(const std::string& file) {
    constexpr std::intptr_t kStarted = 42;
    constexpr std::intptr_t kFileNotFound = 2;
    constexpr std::intptr_t kBadFormat = 11;
    constexpr std::intptr_t kNoAssociation = 31;
    if (file.empty())
        return kBadFormat;
    platform::sim::SimFile* entry = platform::sim::TheFileSystem().File(file);
    if (!entry)
        return kFileNotFound;
    if (entry->folder)
        return kStarted;
    std::string name = platform::sim::Lower(file.substr(file.find_last_of('\\') + 1));
    std::size_t dot = name.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    for (const char* opens : {".exe", ".com", ".bat", ".cmd", ".txt"}) {
        if (extension == opens)
            return kStarted;
    }
    return kNoAssociation;
}

} // namespace

void InitCommonControls() {}

bool ShellOpen(HWND owner, const char* file, int* result) {
    platform::sim::Shell& shell = platform::sim::TheShell();
    platform::sim::Millis now = platform::sim::TheClock().Now();
    std::map<platform::sim::Op, int>& calls = platform::sim::TheFaults().calls;
    // Looked up, not indexed: an operation never called stays out of the counts.
    int launchLogCalls = 0;
    for (platform::sim::Op op : {platform::sim::Op::kLogLocate, platform::sim::Op::kLogFolder,
                                 platform::sim::Op::kLogSize, platform::sim::Op::kLogRotate,
                                 platform::sim::Op::kLogOpen, platform::sim::Op::kLogWrite}) {
        auto made = calls.find(op);
        launchLogCalls += made == calls.end() ? 0 : made->second;
    }
    shell.shellCalls.push_back(platform::sim::ShellCall{now, owner, file, false,
                                                        calls[platform::sim::Op::kEventRegister] +
                                                            calls[platform::sim::Op::kEventReport],
                                                        launchLogCalls, calls});
    std::string key = platform::sim::Lower(file);
    std::intptr_t scriptedResult = 0;
    auto scripted = shell.shellResults.find(key);
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kShell))
        scriptedResult = shell.shellFailure;
    else if (scripted != shell.shellResults.end())
        scriptedResult = scripted->second;
    else
        scriptedResult = UnscriptedResult(file);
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
