// The processor time of a program the benchmark started.
#pragma once

#include <windows.h>

namespace bench {

// Under Wine 8, GetProcessTimes for another process reports the caller's own times, and
// GetThreadTimes counts in steps of 10 ms, coarse for a program that idles. The Linux kernel
// counts each thread's time on a processor in nanoseconds, so the clock reads that when it can
// (see wine_process.h) and sums GetThreadTimes over the process's threads only where it cannot.
struct CpuClock {
    DWORD pid = 0;
    unsigned long linuxPid = 0; // 0: read from Windows

    bool Read(double* ms) const;
    const char* Source() const { return linuxPid ? "linux-schedstat" : "GetThreadTimes"; }
};

} // namespace bench
