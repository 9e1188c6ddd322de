#include "launch_log/log_runs.h"

#include <cstdint>

namespace {

enum LineFlag : unsigned char {
    kLogLine = 1,     // has the shape of a log line
    kOpensRun = 2,    // opens a run
    kOpensUnsure = 4, // opens one only as far as the bytes tell: its id's line before is not there
    kStartLine = 8,
    kExitLine = 16,
};

// The last line of each process id seen so far: open addressing over a power of two of slots.
class LastLineOfId {
public:
    explicit LastLineOfId(std::size_t ids) {
        std::size_t capacity = 16;
        while (capacity < 2 * ids + 2)
            capacity *= 2;
        m_slots = platform::Buffer<Slot>(capacity);
    }

    // The slot's line (kNone when the id is new), which becomes line.
    std::size_t Replace(std::uint32_t id, std::size_t line) {
        std::uint32_t hash = id * 2654435761u; // spreads ids that differ in their low bits
        std::size_t mask = m_slots.Count() - 1;
        std::size_t i = hash & mask;
        while (m_slots[i].used && m_slots[i].id != id)
            i = (i + 1) & mask;
        std::size_t before = m_slots[i].used ? m_slots[i].line : LaunchLogRuns::kNone;
        m_slots[i] = Slot{true, id, line};
        return before;
    }

private:
    struct Slot {
        bool used;
        std::uint32_t id;
        std::size_t line;
    };
    platform::Buffer<Slot> m_slots; // a power of two of them
};

} // namespace

LaunchLogRuns::LaunchLogRuns(const char* bytes, std::size_t size, bool whole)
    : m_bytes(bytes), m_size(size), m_whole(whole) {
    for (std::size_t i = 0; i < m_size; ++i) {
        if (m_bytes[i] == '\n' || i + 1 == m_size)
            ++m_count;
    }
    m_lines = platform::Buffer<LineInfo>(m_count);
    LastLineOfId lastOfId(m_count);
    std::size_t lastLogLine = kNone;
    std::size_t start = 0;
    for (std::size_t index = 0; index < m_count; ++index) {
        LineInfo& line = m_lines[index];
        line.start = start;
        line.nextOfId = kNone;
        std::size_t end = LineEnd(start);
        std::size_t next = end;
        while (next < m_size && m_bytes[next] != '\n')
            ++next; // past a '\r' that LineEnd left out
        start = next < m_size ? next + 1 : next;
        LogLineParts parts;
        if (!SplitLogLine(m_bytes + line.start, end - line.start, &parts)) {
            if (end > line.start)
                ++(lastLogLine == kNone ? m_skippedAtHead : m_lines[lastLogLine].skippedAfter);
            continue;
        }
        line.flags = kLogLine;
        if (parts.event == LogEvent::kStart)
            line.flags |= kStartLine;
        if (parts.event == LogEvent::kExit)
            line.flags |= kExitLine;
        // A start line opens a run; so does the first line of an id, or one after its exit.
        std::size_t before = lastOfId.Replace(parts.pid, index);
        if (before != kNone)
            m_lines[before].nextOfId = index;
        if (parts.event == LogEvent::kStart || before == kNone ||
            (m_lines[before].flags & kExitLine))
            line.flags |= kOpensRun;
        if (before == kNone && parts.event != LogEvent::kStart && !m_whole)
            line.flags |= kOpensUnsure; // the id's line before may be in the part not read
        if (m_firstLogLine == kNone)
            m_firstLogLine = index;
        lastLogLine = index;
    }
}

std::size_t LaunchLogRuns::LineEnd(std::size_t start) const {
    std::size_t end = start;
    while (end < m_size && m_bytes[end] != '\n')
        ++end;
    if (end > start && m_bytes[end - 1] == '\r')
        --end;
    return end;
}

std::size_t LaunchLogRuns::FirstLineFrom(std::size_t offset) const {
    std::size_t low = 0;
    std::size_t high = m_count;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        if (m_lines[middle].start < offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool LaunchLogRuns::Opens(std::size_t index) const {
    if (!(m_lines[index].flags & kOpensRun))
        return false;
    if (m_lines[index].flags & kOpensUnsure)
        m_unsure = true;
    return true;
}

std::size_t LaunchLogRuns::NextRun(std::size_t offset) const {
    for (std::size_t index = FirstLineFrom(offset); index < m_count; ++index) {
        if (Opens(index))
            return m_lines[index].start;
    }
    return kNone;
}

std::size_t LaunchLogRuns::PreviousRun(std::size_t offset) const {
    for (std::size_t index = FirstLineFrom(offset); index > 0; --index) {
        if (Opens(index - 1))
            return m_lines[index - 1].start;
    }
    if (!m_whole)
        m_unsure = true; // a run may open in the part not read
    return kNone;
}

int LaunchLogRuns::CountRuns() const {
    int count = 0;
    for (std::size_t index = 0; index < m_count; ++index)
        count += (m_lines[index].flags & kOpensRun) ? 1 : 0;
    return count;
}

LogRun LaunchLogRuns::RunAt(std::size_t offset) const {
    LaunchRunSummary summary;
    LogRun run;
    std::size_t first = FirstLineFrom(offset);
    if (first < m_count && (m_lines[first].flags & kLogLine)) {
        // Lines that are not log lines at the head of the log belong to the first run.
        if (first == m_firstLogLine) {
            if (!m_whole)
                m_unsure = true;
            for (std::size_t i = 0; i < m_skippedAtHead; ++i)
                summary.SkipMalformed();
        }
        // Its id's lines, up to the next start of that id or the run's exit, with the lines
        // that are not log lines after each (until the next log line, of whatever id).
        for (std::size_t index = first; index != kNone; index = m_lines[index].nextOfId) {
            const LineInfo& line = m_lines[index];
            if (index != first && (line.flags & kStartLine))
                break;
            std::size_t length = LineEnd(line.start) - line.start;
            LogLine parsed;
            ParseLogLine(m_bytes + line.start, length, &parsed);
            summary.Take(parsed);
            run.lines += CString(m_bytes + line.start, length) + "\n";
            for (std::size_t i = 0; i < line.skippedAfter; ++i)
                summary.SkipMalformed();
            if (line.flags & kExitLine)
                break;
        }
    }
    run.summary = summary.Summary();
    return run;
}
