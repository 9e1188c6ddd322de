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

    bool started() const { return handle != nullptr; }
    bool running() const;
    // Waits up to ms for the process to end; true once it has.
    bool waitExit(int ms) const;
    // The exit code, STILL_ACTIVE while it runs.
    DWORD exitCode() const;
    // Ends it (exit code 9) unless it has ended, and waits for it to be gone.
    void end() const;
    void close();
};

// Starts exe with these arguments (appended after its quoted path). Its standard handles are
// NUL: a program started here must never hold a test runner's pipes open. The working folder
// is the executable's own.
Process startProcess(const std::string& exe, const std::string& arguments = "");
bool processAlive(DWORD pid);
// Ends a process by id and waits for it to be gone.
void endProcess(DWORD pid);
// Ends every process whose executable file name (letter case ignored) is in the list.
void endProcessesNamed(const std::vector<std::string>& names);

} // namespace testsupport
