// A launch log of any bytes: its runs found forwards and backwards alike, each run made of log
// lines only, each summary one line that opens with the time of the run's first line; and its
// end alone, from any line on, gives the same last runs as the whole log whenever it is sure.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "setup/run_summary_text.h"
#include "launch_log/log_runs.h"
#include "platform/sim/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The summary's words come from the string table, which the simulated desktop holds.
    static platform::sim::Desktop desktop;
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
        const CString said = setup::RunSummaryText(run.summary);
        const char* summary = said.GetString();
        if (said.GetLength() < 21 || summary[19] != ':' ||
            std::memchr(summary, '\n', static_cast<std::size_t>(said.GetLength())) ||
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
    // The end from the line after a cut the first byte picks, as the reader of a large log has it.
    if (size == 0)
        return 0;
    std::size_t cut = size * data[0] / 256;
    while (cut < size && bytes[cut] != '\n')
        ++cut;
    cut = cut < size ? cut + 1 : size;
    const char* end = bytes + cut;
    std::size_t endSize = size - cut;
    for (unsigned wanted = 1; wanted <= 3; ++wanted) {
        LaunchLogRuns tail(end, endSize, false);
        std::size_t first = endSize;
        std::size_t whole = size;
        unsigned shown = 0;
        for (; shown < wanted; ++shown) {
            std::size_t at = tail.PreviousRun(first);
            if (at == LaunchLogRuns::kNone)
                break;
            first = at;
            whole = runs.PreviousRun(whole);
        }
        if (shown == 0)
            continue;
        LogRun firstRun = tail.RunAt(first);
        // Forward through the rest, each run as the whole log has it.
        std::size_t wholeAt = whole;
        for (std::size_t at = first; at != LaunchLogRuns::kNone && !tail.Unsure();
             at = tail.NextRun(at + 1), wholeAt = runs.NextRun(wholeAt + 1)) {
            LogRun fromEnd = at == first ? firstRun : tail.RunAt(at);
            if (tail.Unsure())
                break;
            if (wholeAt != at + cut)
                std::abort();
            LogRun fromWhole = runs.RunAt(wholeAt);
            if (!(setup::RunSummaryText(fromEnd.summary) ==
                  setup::RunSummaryText(fromWhole.summary)) ||
                !(fromEnd.lines == fromWhole.lines))
                std::abort();
        }
    }
    return 0;
}
