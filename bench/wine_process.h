// Reading a Wine program's Linux process from inside Wine. Under Wine every Windows process is
// a Linux process whose command line starts with the Windows path of its executable, and drive
// Z: maps the Linux root, so /proc is readable as Z:\proc. The runner reads there what Wine's
// own answers get wrong or round: another process's processor time (GetProcessTimes reports
// the caller's own) and the kernel's memory figures behind GetProcessMemoryInfo.
#pragma once

#include <string>

namespace bench {

// The Linux process id of the one process of this Wine prefix (the same WINEPREFIX as ours)
// running exe; 0 if none, if more than one does, or outside Wine.
unsigned long LinuxPidOf(const std::string& exe);

// Processor time of all threads of a Linux process, in nanoseconds (schedstat's first field);
// false when unreadable.
bool LinuxCpuNs(unsigned long pid, unsigned long long* total);

// The kernel's memory figures of a Linux process (/proc/<pid>/status), in KiB; 0 when absent.
struct LinuxMemory {
    double vmHwmKiB = 0;   // peak resident set
    double rssAnonKiB = 0; // resident private memory
    double rssFileKiB = 0; // resident file mappings
};
LinuxMemory ReadLinuxMemory(unsigned long pid);

// The process's memory maps (/proc/<pid>/smaps) as text; empty when unreadable.
std::string ReadLinuxMemoryMaps(unsigned long pid);

} // namespace bench
