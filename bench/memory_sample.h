// One memory sample of a running program: what Windows reports, and beside it what the Linux
// kernel counts for the Wine process.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

struct Memory {
    bool ok = false;
    double peakWorkingSetKiB = 0; // GetProcessMemoryInfo
    double peakPagefileKiB = 0;
    double vmHwmKiB = 0; // /proc/<pid>/status of the Linux process, 0 when unread
    double rssAnonKiB = 0;
    double rssFileKiB = 0;
};

// Under Wine PeakWorkingSetSize is the Linux process's VmHWM (peak resident memory, the mapped
// Wine and Linux libraries included) and PeakPagefileUsage its current RssAnon (resident
// private memory, not a peak). The Linux figures are read beside them, so that the log shows
// the two agree, and the process's memory maps are saved as mapsFile (when not empty) for
// bench/memory_breakdown.sh. exe names the process among Wine's Linux processes.
Memory SampleMemory(HANDLE process, const std::string& exe, const std::string& mapsFile);

} // namespace bench
