#include "tools/testsupport/processes.h"

#include <cstdio>

#include <tlhelp32.h>

#include "tools/testsupport/files.h"

namespace testsupport {

bool Process::Running() const {
    return handle && WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
}

bool Process::WaitExit(int ms) const {
    return handle && WaitForSingleObject(handle, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
}

DWORD Process::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (!handle || !GetExitCodeProcess(handle, &code))
        return STILL_ACTIVE;
    return code;
}

void Process::End() const {
    if (!Running())
        return;
    TerminateProcess(handle, 9);
    // TerminateProcess can return before the process is gone, hence the wait, which gives up after
    // five seconds.
    WaitForSingleObject(handle, 5000);
}

void Process::Close() {
    if (handle)
        CloseHandle(handle);
    // Makes a second Close on this object harmless; copies still hold the old handle value.
    handle = nullptr;
}

DWORD CreateProcessPastWineRefusal(const std::string& exe, std::string commandLine, DWORD flags,
                                   const char* workFolder, STARTUPINFOA& si,
                                   PROCESS_INFORMATION& pi) {
    // Wine answers ERROR_INTERNAL_ERROR when the new process ended before its loader had set it
    // up, which a loaded test machine sees now and then; none of the program's own code has run
    // by then, so a second try starts the same program again, and a second failure stands.
    DWORD error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, TRUE, flags, nullptr,
                           workFolder, &si, &pi))
            return 0;
        error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR)
            break;
        std::fprintf(stderr, "note: %s did not start (error %lu); starting it again\n", exe.c_str(),
                     static_cast<unsigned long>(error));
    }
    return error;
}

Process StartProcess(const std::string& exe, const std::string& arguments) {
    Process p;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE nul =
        CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = si.hStdOutput = si.hStdError = nul;
    PROCESS_INFORMATION pi = {};
    std::string commandLine = "\"" + exe + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    std::string workFolder = FolderOf(exe);
    p.error =
        CreateProcessPastWineRefusal(exe, commandLine, DETACHED_PROCESS,
                                     workFolder.empty() ? nullptr : workFolder.c_str(), si, pi);
    if (p.error == 0) {
        CloseHandle(pi.hThread);
        p.handle = pi.hProcess;
        p.pid = pi.dwProcessId;
    }
    if (nul != INVALID_HANDLE_VALUE)
        CloseHandle(nul);
    return p;
}

bool ProcessAlive(DWORD pid) {
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!h)
        return false;
    // An ended process can still be opened while somebody holds a handle to it, so opening it
    // proves nothing yet.
    bool alive = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return alive;
}

void EndProcess(DWORD pid) {
    HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!h)
        return;
    if (WaitForSingleObject(h, 0) == WAIT_TIMEOUT) {
        TerminateProcess(h, 9);
        WaitForSingleObject(h, 5000);
    }
    CloseHandle(h);
}

void EndProcessesNamed(const std::vector<std::string>& names) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    std::vector<DWORD> victims;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        // The calling process is spared even when its own name is in the list.
        if (entry.th32ProcessID == GetCurrentProcessId())
            continue;
        std::string exe = FileNameOf(entry.szExeFile);
        for (const std::string& name : names)
            if (lstrcmpiA(exe.c_str(), name.c_str()) == 0)
                victims.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    for (DWORD pid : victims)
        EndProcess(pid);
}

void EndChildrenOf(DWORD parent) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    std::vector<DWORD> children;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        if (entry.th32ParentProcessID == parent && entry.th32ProcessID != GetCurrentProcessId())
            children.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    for (DWORD child : children) {
        EndChildrenOf(child);
        EndProcess(child);
    }
}

} // namespace testsupport
