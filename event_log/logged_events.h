// The event numbers a run reported, told from its launch log lines, for KelvaraConfig log: the
// same rules RunEvents follows as the run goes, applied to what the run wrote. A policy value of
// the wrong type (2003) leaves no trace in the log and is not among them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "event_log/event_ids.h"
#include "launch_log/log_line.h"

class LoggedRunEvents {
public:
    // The run's lines, in order.
    void Take(const LogLine& line);
    std::size_t Count() const { return m_nCount; }
    RunEvent At(std::size_t index) const { return m_events[index]; }
    // "2002 3001", in the order the run reported them; empty when none.
    CString Numbers() const;

private:
    static constexpr std::size_t kMax = 16;
    void Add(RunEvent event);
    void TakeStart(const CString& details);
    void TakeExit(const CString& details);

    RunEvent m_events[kMax] = {};
    std::size_t m_nCount = 0;
};
