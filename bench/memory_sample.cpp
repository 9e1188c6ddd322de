/*
 * Samples a process's memory from Windows through its handle and from Linux through the id found
 * for its executable. The ok flag speaks for the Windows figures alone; without a Linux id the
 * other fields keep their initial values.
 */
#include "bench/memory_sample.h"

#include <psapi.h>

#include "bench/wine_process.h"
#include "tools/testsupport/files.h"

namespace bench {

Memory SampleMemory(HANDLE process, const std::string& exe, const std::string& mapsFile) {
    Memory m;
    PROCESS_MEMORY_COUNTERS c = {};
    c.cb = sizeof c;
    if (GetProcessMemoryInfo(process, &c, sizeof c)) {
        m.ok = true;
        // Windows counts bytes: 2097152 becomes 2048 KiB.
        m.peakWorkingSetKiB = static_cast<double>(c.PeakWorkingSetSize) / 1024.0;
        m.peakPagefileKiB = static_cast<double>(c.PeakPagefileUsage) / 1024.0;
    }
    unsigned long linuxPid = LinuxPidOf(exe);
    if (!linuxPid)
        return m;
    LinuxMemory counted = ReadLinuxMemory(linuxPid);
    m.vmHwmKiB = counted.vmHwmKiB;
    m.rssAnonKiB = counted.rssAnonKiB;
    m.rssFileKiB = counted.rssFileKiB;
    if (!mapsFile.empty()) {
        std::string maps = ReadLinuxMemoryMaps(linuxPid);
        testsupport::WriteFileBytes(mapsFile, maps.data(), maps.size());
    }
    return m;
}

} // namespace bench
