/*
 * Gives a process's processor time so far in milliseconds, from the Linux kernel's count when
 * linuxPid is set and can be read, otherwise from the sum over its Windows threads.
 */
#include "bench/cpu_clock.h"

#include <tlhelp32.h>

#include "bench/clock.h"
#include "bench/wine_process.h"

namespace bench {

namespace {

// User + kernel time of a process as the sum over its threads, in 100 ns units.
bool ThreadTimes(DWORD pid, Ticks* total) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    THREADENTRY32 entry;
    // Thread32First fails unless the size is filled in beforehand.
    entry.dwSize = sizeof entry;
    Ticks sum = 0;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        // The snapshot covers the threads of the whole system, so those of other processes are
        // passed over.
        if (entry.th32OwnerProcessID != pid)
            continue;
        HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
        if (!thread)
            continue;
        FILETIME created, ended, kernel, user;
        if (GetThreadTimes(thread, &created, &ended, &kernel, &user)) {
            sum += TicksOf(kernel) + TicksOf(user);
            ++threads;
        }
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    *total = sum;
    // A sum of 0 with no thread read would look like an idle program, so it counts as a failure.
    return threads > 0;
}

} // namespace

bool CpuClock::Read(double* ms) const {
    unsigned long long ns = 0;
    if (linuxPid && LinuxCpuNs(linuxPid, &ns)) {
        *ms = static_cast<double>(ns) / 1e6;
        return true;
    }
    Ticks t = 0;
    if (!ThreadTimes(pid, &t))
        return false;
    *ms = static_cast<double>(t) / static_cast<double>(kTicksPerMs);
    return true;
}

} // namespace bench
