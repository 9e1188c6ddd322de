#include "bench/results.h"

#include <cstdio>
#include <string>

#include "bench/statistics.h"

namespace bench {

namespace {

// The pairs the table compares: first against second.
const Who kPairs[][2] = {
    {kKelvara, kSameWork}, {kKelvara, kBaseline}, {kSameWork, kBaseline}, {kKelvara, kClassic}};

} // namespace

bool RoundResults::Add(const Run (&runs)[kWhoCount]) {
    for (const Run& r : runs) {
        if (!r.ok) {
            ++m_incomplete;
            return false;
        }
    }
    for (Quantity& q : m_quantities)
        for (int w = 0; w < kWhoCount; ++w)
            q.values[w].push_back(q.of(runs[w]));
    m_handover.push_back(runs[kKelvara].finishMs);
    m_gone.push_back(runs[kKelvara].goneMs);
    m_placement.push_back(runs[kKelvara].placementMs);
    m_closeSame.push_back(runs[kSameWork].finishMs);
    m_closeBase.push_back(runs[kBaseline].finishMs);
    return true;
}

void RoundResults::Print() const {
    for (const Quantity& q : m_quantities) {
        for (int w = 0; w < kWhoCount; ++w)
            PrintSeries(std::string(q.name) + "." + kWhoName[w], q.values[w]);
        for (const auto& pair : kPairs)
            PrintComparison(std::string(q.name) + "." + kWhoName[pair[0]] + "/" + kWhoName[pair[1]],
                            q.values[pair[0]], q.values[pair[1]]);
    }
    PrintSeries("handover.kelvara", m_handover);
    PrintSeries("gone.kelvara", m_gone);
    PrintSeries("placement.kelvara", m_placement);
    PrintSeries("close.samework", m_closeSame);
    PrintSeries("close.baseline", m_closeBase);
}

bool PaintResults::Add(const PaintRun (&runs)[kPainterCount]) {
    for (const PaintRun& r : runs) {
        if (!r.ok) {
            ++m_incomplete;
            return false;
        }
    }
    for (int p = 0; p < kPainterCount; ++p) {
        m_paint[p].push_back(runs[p].paintMs);
        m_shown[p].push_back(runs[p].shownMs);
    }
    return true;
}

void PaintResults::Print() const {
    const struct {
        const char* name;
        const std::vector<double>* values;
    } quantities[] = {{"paint", m_paint}, {"shown", m_shown}};
    for (const auto& q : quantities) {
        for (int p = 0; p < kPainterCount; ++p)
            PrintSeries(std::string(q.name) + "." + kPainterName[p], q.values[p]);
        PrintComparison(std::string(q.name) + "." + kPainterName[kSettings] + "/" +
                            kPainterName[kSettingsSameWork],
                        q.values[kSettings], q.values[kSettingsSameWork]);
    }
}

void PrintCpuResults(const Cpu& cpu) {
    std::vector<double> perSecond[kCpuCount], ratio, diff;
    for (const CpuWindow& w : cpu.windows) {
        for (int i = 0; i < kCpuCount; ++i)
            perSecond[i].push_back(w.ms[i] / w.seconds);
        if (w.ms[1] > 0)
            ratio.push_back(w.ms[0] / w.ms[1]);
        diff.push_back((w.ms[0] - w.ms[1]) / w.seconds);
    }
    for (int i = 0; i < kCpuCount; ++i)
        PrintSeries(std::string("cpu.") + kWhoName[kCpuWho[i]], perSecond[i]);
    PrintSeries("ratio.cpu.kelvara/samework", ratio);
    PrintSeries("diff.cpu.kelvara/samework", diff);
    std::printf("RESULT_INFO cpu_source %s\n", cpu.source);
}

} // namespace bench
