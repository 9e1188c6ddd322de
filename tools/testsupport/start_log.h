// The stand-in Pro Tools' start log: one line "<time> <pid>" per start, <time> from
// GetSystemTimePreciseAsFileTime (100 ns units since 1601).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct StartStamp {
    unsigned long long time;
    DWORD pid;
};

// The complete lines of the log, in order; empty when there is no log.
std::vector<StartStamp> ReadStartLog(const std::string& path);

} // namespace testsupport
