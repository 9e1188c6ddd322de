// Starting, watching and ending the programs a test or the benchmark runs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// A started process. Copies share the handle; close() it once, when nobody needs it.
struct Process {
    HANDLE handle = nullptr;
    DWORD pid = 0;
    DWORD error = 0; // GetLastError of a start that failed

    bool Started() const { return handle != nullptr; }
    bool Running() const;
    // Waits up to ms for the process to end; true once it has.
    bool WaitExit(int ms) const;
    // The exit code, STILL_ACTIVE while it runs.
    DWORD ExitCode() const;
    // Ends it (exit code 9) unless it has ended, and waits for it to be gone.
    void End() const;
    void Close();
};

// CreateProcessA with inheritable handles, tried once more when Wine ends the new process before
// its loader has set it up (ERROR_INTERNAL_ERROR, which a loaded machine sees now and then).
// Returns 0 with pi filled in, or the start's error.
DWORD CreateProcessPastWineRefusal(const std::string& exe, std::string commandLine, DWORD flags,
                                   const char* workFolder, STARTUPINFOA& si,
                                   PROCESS_INFORMATION& pi);
// Starts exe with these arguments (appended after its quoted path). Its standard handles are
// NUL: a program started here must never hold a test runner's pipes open. The working folder
// is the executable's own.
Process StartProcess(const std::string& exe, const std::string& arguments = "");
bool ProcessAlive(DWORD pid);
// Ends a process by id and waits for it to be gone.
void EndProcess(DWORD pid);
// Ends every process whose executable file name (letter case ignored) is in the list.
void EndProcessesNamed(const std::vector<std::string>& names);
// Ends every process that parent started, and theirs, deepest first.
void EndChildrenOf(DWORD parent);

} // namespace testsupport
