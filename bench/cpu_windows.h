// Polling CPU: Kelvara, samework and the baseline run side by side, each having started its
// own stand-in whose window never appears, and the processor time of each is read over the
// same consecutive windows of a few seconds.
#pragma once

#include <string>
#include <vector>

#include "bench/programs.h"

namespace bench {

// The programs measured side by side, in the order of CpuWindow::ms.
constexpr Who kCpuWho[] = {kKelvara, kSameWork, kBaseline};
constexpr int kCpuCount = 3;

struct CpuWindow {
    double seconds = 0;
    double ms[kCpuCount] = {}; // processor time in the window, per program of kCpuWho
};

struct Cpu {
    bool ok = false;
    std::string why;
    const char* source = ""; // where the times come from (CpuClock::Source)
    std::vector<CpuWindow> windows;
};

// Prints one "CPU window=..." line per window as it ends.
Cpu RunCpu(const Paths& paths, int windows, int windowSeconds);

} // namespace bench
