#include "launch_log/log_runs.h"

LaunchLogRuns::Line LaunchLogRuns::LineAt(std::size_t start) const {
    Line line;
    line.start = start;
    std::size_t end = start;
    while (end < m_size && m_bytes[end] != '\n')
        ++end;
    line.next = end < m_size ? end + 1 : end;
    if (end > start && m_bytes[end - 1] == '\r')
        --end;
    line.length = end - start;
    return line;
}

// The start of the line before the one that starts at start (which must be above 0).
std::size_t LaunchLogRuns::LineStartBefore(std::size_t start) const {
    std::size_t i = start - 1; // the previous line's "\n"
    while (i > 0 && m_bytes[i - 1] != '\n')
        --i;
    return i;
}

bool LaunchLogRuns::Split(const Line& line, LogLineParts* parts) const {
    return SplitLogLine(m_bytes + line.start, line.length, parts);
}

bool LaunchLogRuns::Opens(const Line& line) const {
    LogLineParts parts;
    if (!Split(line, &parts))
        return false;
    if (parts.event == LogEvent::kStart)
        return true;
    for (std::size_t start = line.start; start > 0;) {
        start = LineStartBefore(start);
        LogLineParts before;
        if (Split(LineAt(start), &before) && before.pid == parts.pid)
            return before.event == LogEvent::kExit;
    }
    if (!m_whole)
        m_unsure = true; // the id's line before may be in the part not read
    return true;
}

bool LaunchLogRuns::HasLogLineBefore(std::size_t start) const {
    LogLineParts parts;
    while (start > 0) {
        start = LineStartBefore(start);
        if (Split(LineAt(start), &parts))
            return true;
    }
    if (!m_whole)
        m_unsure = true;
    return false;
}

std::size_t LaunchLogRuns::NextRun(std::size_t offset) const {
    std::size_t start = offset;
    if (start > 0 && start < m_size && m_bytes[start - 1] != '\n')
        start = LineAt(start).next;
    while (start < m_size) {
        Line line = LineAt(start);
        if (Opens(line))
            return start;
        start = line.next;
    }
    return kNone;
}

std::size_t LaunchLogRuns::PreviousRun(std::size_t offset) const {
    if (offset > m_size)
        offset = m_size;
    // The start of the line that holds offset - 1, then each line before it.
    std::size_t start = offset;
    while (start > 0 && m_bytes[start - 1] != '\n')
        --start;
    if (start == offset && start > 0)
        start = LineStartBefore(start);
    for (;;) {
        if (start < offset && Opens(LineAt(start)))
            return start;
        if (start == 0) {
            if (!m_whole)
                m_unsure = true; // a run may open in the part not read
            return kNone;
        }
        start = LineStartBefore(start);
    }
}

int LaunchLogRuns::CountRuns() const {
    int count = 0;
    for (std::size_t at = NextRun(0); at != kNone; at = NextRun(LineAt(at).next))
        ++count;
    return count;
}

LogRun LaunchLogRuns::RunAt(std::size_t offset) const {
    LaunchRunSummary summary;
    LogRun run;
    Line first = LineAt(offset);
    LogLineParts firstParts;
    Split(first, &firstParts);
    // Lines that are not log lines at the head of the log belong to the first run.
    if (!HasLogLineBefore(offset)) {
        for (Line line = LineAt(0); line.start < offset; line = LineAt(line.next)) {
            if (line.length > 0)
                summary.SkipMalformed();
        }
    }
    bool ours = false; // whether the last log line walked over was this run's
    bool ended = false;
    for (std::size_t start = offset; start < m_size;) {
        Line line = LineAt(start);
        LogLineParts parts;
        if (!Split(line, &parts)) {
            if (ours && line.length > 0)
                summary.SkipMalformed();
            start = line.next;
            continue;
        }
        if (ended)
            break; // nothing of this run follows its exit but lines that are not log lines
        // Within a run only a "start" line opens another: the run has had no exit yet.
        ours = parts.pid == firstParts.pid && (start == offset || parts.event != LogEvent::kStart);
        if (parts.pid == firstParts.pid && !ours)
            break; // the next run of this id
        if (ours) {
            LogLine parsed;
            ParseLogLine(m_bytes + line.start, line.length, &parsed);
            summary.Take(parsed);
            run.lines += CString(m_bytes + line.start, line.length) + "\n";
            ended = parsed.event == LogEvent::kExit;
        }
        start = line.next;
    }
    run.summary = summary.Text();
    return run;
}
