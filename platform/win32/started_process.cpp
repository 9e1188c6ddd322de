// Finding a started program's process on Win32: a snapshot of the processes, each candidate's
// full image path, and the newest of those that match.
#include "platform/win32/win32_api.h"

#include <tlhelp32.h>

#include "platform/started_process.h"
#include "platform/win32/scoped.h"

namespace platform {
namespace {

const char* FilePartOf(const char* path) {
    const char* part = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/')
            part = p + 1;
    }
    return part;
}

std::uint64_t CreationTime(HANDLE process) {
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

} // namespace

bool StartedProcess::Find(const char* fullPath) {
    Close();
    win32::ScopedFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.IsOpen())
        return false;
    const char* fileName = FilePartOf(fullPath);
    win32::ScopedHandle newest;
    std::uint64_t newestTime = 0;
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot.Get(), &entry); more;
         more = ::Process32Next(snapshot.Get(), &entry)) {
        if (::lstrcmpiA(FilePartOf(entry.szExeFile), fileName) != 0)
            continue;
        // Only what waiting for the end and reading the exit code need.
        win32::ScopedHandle process(::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION,
                                                  FALSE, entry.th32ProcessID));
        if (!process.IsOpen())
            continue;
        char image[MAX_PATH * 2] = {};
        DWORD size = sizeof image;
        std::uint64_t created = CreationTime(process.Get());
        // Ties (Wine reports every process's times as the caller's) go to the later entry.
        if (::QueryFullProcessImageNameA(process.Get(), 0, image, &size) &&
            ::lstrcmpiA(image, fullPath) == 0 && (!newest.IsOpen() || created >= newestTime)) {
            newest = static_cast<win32::ScopedHandle&&>(process);
            newestTime = created;
        }
    }
    m_handle = newest.Release();
    return m_handle != nullptr;
}

bool StartedProcess::HasEnded(std::uint32_t* exitCode) const {
    if (!m_handle || ::WaitForSingleObject(static_cast<HANDLE>(m_handle), 0) != WAIT_OBJECT_0)
        return false;
    DWORD code = 0;
    if (!::GetExitCodeProcess(static_cast<HANDLE>(m_handle), &code))
        return false;
    *exitCode = code;
    return true;
}

void StartedProcess::Close() {
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
}

} // namespace platform
