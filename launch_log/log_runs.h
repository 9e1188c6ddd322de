// The runs in the bytes of a launch log. A run opens with its "start" line and takes the later
// lines of its process id (runs that overlap write between each other's lines), up to the next
// line of that id that opens a run. A line opens a run when it is a "start" line, or when it is
// the first of its id in the log or follows that id's "exit" line: the start of such a run is
// missing (it went with the rotated log, or was never written). A line that is not a log line
// belongs to the run of the log line before it (the first run when there is none).
#pragma once

#include <cstddef>

#include "launch_log/run_summary.h"

struct LogRun {
    CString summary; // LaunchRunSummary's line
    CString lines;   // its log lines as written, each ending in "\n"
};

class LaunchLogRuns {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The bytes stay the caller's and must outlive the object. They are the whole log, or with
    // whole false its end from a line's start on: then what lines before them would decide
    // (whether a line is the first of its id, whether a log line comes before) is taken from
    // these bytes alone, and Unsure() tells that an answer depended on it.
    LaunchLogRuns(const char* bytes, std::size_t size, bool whole = true)
        : m_bytes(bytes), m_size(size), m_whole(whole) {}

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
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0; // without its line end
        std::size_t next = 0;   // where the next line starts
    };
    Line LineAt(std::size_t start) const;
    std::size_t LineStartBefore(std::size_t start) const;
    bool Split(const Line& line, LogLineParts* parts) const;
    bool Opens(const Line& line) const;
    bool HasLogLineBefore(std::size_t start) const;

    const char* m_bytes;
    std::size_t m_size;
    bool m_whole;
    mutable bool m_unsure = false;
};
