// The runs in the bytes of a launch log. A run opens with its "start" line and takes the later
// lines of its process id (runs that overlap write between each other's lines), up to the next
// line of that id that opens a run. A line opens a run when it is a "start" line, or when it is
// the first of its id in the log or follows that id's "exit" line: the start of such a run is
// missing (it went with the rotated log, or was never written). A line that is not a log line
// belongs to the run of the log line before it (the first run when there is none).
#pragma once

#include <cstddef>

#include "launch_log/run_summary.h"
#include "platform/buffer.h"

struct LogRun {
    RunSummary summary; // what the run did, from its lines
    CString lines;      // its log lines as written, each ending in "\n"
};

class LaunchLogRuns {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The bytes stay the caller's and must outlive the object. They are the whole log, or with
    // whole false its end from a line's start on: then what lines before them would decide
    // (whether a line is the first of its id, whether a log line comes before) is taken from
    // these bytes alone, and Unsure() tells that an answer depended on it. The lines are taken
    // apart once, here: every question after that costs what its answer spans.
    LaunchLogRuns(const char* bytes, std::size_t size, bool whole = true);
    LaunchLogRuns(const LaunchLogRuns&) = delete;
    LaunchLogRuns& operator=(const LaunchLogRuns&) = delete;

    // Where the first run that opens at or after offset begins; kNone when none does.
    std::size_t NextRun(std::size_t offset) const;
    // Where the last run that opens before offset begins; kNone when none does.
    std::size_t PreviousRun(std::size_t offset) const;
    int CountRuns() const;
    // The run that opens at offset (a value NextRun or PreviousRun returned).
    LogRun RunAt(std::size_t offset) const;
    // Whether an answer so far might differ with the lines before the bytes: never for a whole
    // log; for its end, when more of the log must be read to be sure.
    bool Unsure() const { return m_unsure; }

private:
    // What one line is, found in the one pass over the bytes.
    struct LineInfo {
        std::size_t start = 0;
        std::size_t nextOfId = 0;     // the next log line of its process id; kNone when none
        std::size_t skippedAfter = 0; // lines before the next log line that are not log lines
        unsigned char flags = 0;
    };
    std::size_t LineEnd(std::size_t start) const; // without its line end
    // The first line that starts at or after offset; the number of lines when none does.
    std::size_t FirstLineFrom(std::size_t offset) const;
    bool Opens(std::size_t index) const; // and notes when that depended on lines not read

    const char* m_bytes;
    std::size_t m_size;
    bool m_whole;
    mutable bool m_unsure = false;
    platform::Buffer<LineInfo> m_lines;
    std::size_t m_count = 0;
    std::size_t m_firstLogLine = kNone;
    std::size_t m_skippedAtHead = 0; // lines before the first log line
};
