// The figures of whole rounds, of the first-paint pairs and of the CPU windows, gathered for the
// RESULT lines: bench/run.sh computes nothing but the verdicts from them.
#pragma once

#include <vector>

#include "bench/cpu_windows.h"
#include "bench/first_paint.h"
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
    std::vector<double> m_handover, m_gone, m_placement, m_closeSame, m_closeBase;
    int m_incomplete = 0;
};

// The first-paint row: Kelvara Settings and its same-work program, one pair per round.
class PaintResults {
public:
    // Counts the pair only when both runs (by Painter) succeeded; returns whether it did.
    bool Add(const PaintRun (&runs)[kPainterCount]);
    int Whole() const { return static_cast<int>(m_paint[kSettings].size()); }
    int Incomplete() const { return m_incomplete; }
    // paint.<program> and shown.<program>, and Kelvara Settings against its same-work program.
    void Print() const;

private:
    std::vector<double> m_paint[kPainterCount], m_shown[kPainterCount];
    int m_incomplete = 0;
};

// cpu.<program> per second of each window, and Kelvara against samework per window.
void PrintCpuResults(const Cpu& cpu);

} // namespace bench
