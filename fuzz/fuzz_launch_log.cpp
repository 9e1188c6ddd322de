// A launch log of any bytes: its runs found forwards and backwards alike, each run made of log
// lines only, each summary one line that opens with the time of the run's first line.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "launch_log/log_runs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    LaunchLogRuns runs(bytes, size);
    int total = runs.CountRuns();
    int backwards = 0;
    std::size_t previous = size + 1;
    for (std::size_t at = runs.PreviousRun(size); at != LaunchLogRuns::kNone;
         at = runs.PreviousRun(at)) {
        if (at >= previous)
            std::abort();
        previous = at;
        ++backwards;
    }
    if (backwards != total)
        std::abort();
    for (std::size_t at = runs.NextRun(0); at != LaunchLogRuns::kNone; at = runs.NextRun(at + 1)) {
        LogRun run = runs.RunAt(at);
        const char* summary = run.summary.GetString();
        if (run.summary.GetLength() < 21 || summary[19] != ':' ||
            std::memchr(summary, '\n', static_cast<std::size_t>(run.summary.GetLength())) ||
            std::memcmp(summary, bytes + at, 19) != 0)
            std::abort();
        const char* line = run.lines.GetString();
        const char* stop = line + run.lines.GetLength();
        if (line == stop)
            std::abort(); // a run holds at least the line that opens it
        while (line < stop) {
            const char* end = static_cast<const char*>(std::memchr(line, '\n', stop - line));
            if (!end)
                std::abort(); // every line of a run ends in "\n"
            LogLineParts parts;
            if (!SplitLogLine(line, static_cast<std::size_t>(end - line), &parts))
                std::abort();
            line = end + 1;
        }
    }
    return 0;
}
