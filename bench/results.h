// The figures of whole rounds and of the CPU windows, gathered for the RESULT lines: bench/run.sh
// computes nothing but the verdicts from them.
#pragma once

#include <vector>

#include "bench/cpu_windows.h"
#include "bench/one_run.h"

namespace bench {

class RoundResults {
public:
    // Counts a round only when each of its runs (by Who) succeeded; returns whether it did.
    bool Add(const Run (&runs)[kWhoCount]);
    int Whole() const { return static_cast<int>(m_handover.size()); }
    int Incomplete() const { return m_incomplete; }
    // start, shown, ws and private for every program and the compared pairs; the hand-over and
    // the closing times.
    void Print() const;

private:
    struct Quantity {
        const char* name;
        double (*of)(const Run&);
        std::vector<double> values[kWhoCount];
    };
    Quantity m_quantities[4] = {
        {"start", [](const Run& r) { return r.startMs; }, {}},
        {"shown", [](const Run& r) { return r.shownMs; }, {}},
        {"ws", [](const Run& r) { return r.memory.peakWorkingSetKiB; }, {}},
        {"private", [](const Run& r) { return r.memory.peakPagefileKiB; }, {}},
    };
    std::vector<double> m_handover, m_gone, m_closeSame, m_closeBase;
    int m_incomplete = 0;
};

// cpu.<program> per second of each window, and Kelvara against samework per window.
void PrintCpuResults(const Cpu& cpu);

} // namespace bench
