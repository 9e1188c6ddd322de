// `log`: what the launcher did at its last starts, each run opening with its summary line and the
// numbers of the events it reported to the Application log, from the launch log it appends to.
#include "config/commands.h"
#include "config/config_resource.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "setup/run_summary_text.h"
#include "event_log/logged_events.h"
#include "launch_log/log_reader.h"
#include "launch_log/log_runs.h"
#include "model/number_text.h"
#include "platform/console.h"
#include "platform/system_error.h"

namespace config {
namespace {

// The complaint for a log that cannot be read; false when it was read.
bool ComplainUnread(const CommandLine& line, const LaunchLogFile& log) {
    switch (log.state) {
    case LaunchLogState::kRead:
        return false;
    case LaunchLogState::kNoFolder:
        Complain(line.name, Text(IDS_LOG_NO_FOLDER));
        return true;
    case LaunchLogState::kMissing:
        Complain(line.name, Text(IDS_LOG_MISSING, {log.path, line.app}));
        return true;
    case LaunchLogState::kFolder:
        Complain(line.name, Text(IDS_LOG_FOLDER, {log.path, line.app}));
        return true;
    case LaunchLogState::kUnreadable:
        Complain(line.name,
                 Text(IDS_LOG_UNREADABLE,
                      {log.path, platform::SystemErrorText(static_cast<unsigned>(log.error))}));
        return true;
    }
    return true;
}

CString Which(int shown, int total) {
    if (shown == total)
        return total == 1 ? Text(IDS_LOG_ITS_ONE_RUN) : Text(IDS_LOG_ALL_RUNS, {SignedText(total)});
    if (shown == 1)
        return Text(IDS_LOG_LAST_OF_RUNS, {SignedText(total)});
    return Text(IDS_LOG_LAST_N_OF_RUNS, {SignedText(shown), SignedText(total)});
}

CString Last(int shown) {
    return shown == 1 ? Text(IDS_LOG_LAST_RUN) : Text(IDS_LOG_LAST_N_RUNS, {SignedText(shown)});
}

// "<path>: <what>", or for a log too large to read whole "<path>: <what> (the log holds
// 209715200 bytes; only its last 65536 were read)": the runs before them are not counted.
CString LogHeading(const LaunchLogFile& log, const CString& what) {
    if (log.whole)
        return Text(IDS_LOG_HEADING, {log.path, what});
    return Text(IDS_LOG_HEADING_END_READ, {log.path, what, UnsignedText64(log.size),
                                           UnsignedText64(log.size - log.readFrom)});
}

// "  events: 2001 (placement not applied), 3001 (handed over) in the Application log, source
// Kelvara": the numbers an administrator finds in Event Viewer for this run.
CString EventsLine(const CString& lines, const char* app) {
    LoggedRunEvents events;
    const char* p = lines.GetString();
    const char* stop = p + lines.GetLength();
    while (p < stop) {
        const char* end = p;
        while (end < stop && *end != '\n')
            ++end;
        std::size_t length = static_cast<std::size_t>(end - p);
        if (length > 0 && p[length - 1] == '\r')
            --length;
        LogLine line;
        if (ParseLogLine(p, length, &line))
            events.Take(line);
        p = end + 1;
    }
    if (events.Count() == 0)
        return Text(IDS_LOG_NO_EVENTS) + "\n";
    CString list;
    for (std::size_t i = 0; i < events.Count(); ++i) {
        const RunEventInfo* info = FindRunEvent(static_cast<std::uint32_t>(events.At(i)));
        CString event =
            Text(IDS_LOG_EVENT, {UnsignedText(static_cast<std::uint32_t>(events.At(i))),
                                 info ? RunEventName(*info) : Text(IDS_LOG_EVENT_UNKNOWN)});
        list = i ? Text(IDS_LOG_EVENT_NEXT, {list, event}) : event;
    }
    return Text(IDS_LOG_EVENTS, {list, app}) + "\n";
}

} // namespace

int RunLog(const CommandLine& line) {
    std::uint32_t wanted = 1;
    if (line.runsGiven && (!ParseUnsigned(line.runs, &wanted) || wanted == 0)) {
        Complain(line.name, Text(IDS_LOG_NOT_RUNS, {line.runs}));
        ShowCommandUsage(Text(IDS_USAGE_LOG));
        return kExitUsage;
    }
    LaunchLogFile log = ReadLaunchLog(line.app, wanted);
    if (ComplainUnread(line, log))
        return kExitFailed;
    LaunchLogRuns runs(log.bytes.GetString(), static_cast<std::size_t>(log.bytes.GetLength()),
                       log.whole);
    // Back from the end to the first run shown, then forward through the rest.
    std::size_t first = static_cast<std::size_t>(log.bytes.GetLength());
    int shown = 0;
    for (; static_cast<std::uint32_t>(shown) < wanted; ++shown) {
        std::size_t at = runs.PreviousRun(first);
        if (at == LaunchLogRuns::kNone)
            break;
        first = at;
    }
    if (shown == 0) {
        Say(LogHeading(log, Text(IDS_LOG_NO_RUN)));
        return kExitDone;
    }
    // Only a log read whole has a number of runs; of a larger one only its end was read.
    platform::WriteStandardOutput(
        LogHeading(log, log.whole ? Which(shown, runs.CountRuns()) : Last(shown)) + "\n");
    // Written run by run: a whole log at once would be copied over and over.
    for (std::size_t at = first; at != LaunchLogRuns::kNone; at = runs.NextRun(at + 1)) {
        LogRun run = runs.RunAt(at);
        CString text =
            CString("\n") + setup::RunSummaryText(run.summary) + "\n" + EventsLine(run.lines, line.app);
        // Each line indented under its summary.
        const char* p = run.lines.GetString();
        const char* stop = p + run.lines.GetLength();
        while (p < stop) {
            const char* end = p;
            while (end < stop && *end != '\n')
                ++end;
            text += CString("  ") + CString(p, static_cast<std::size_t>(end - p)) + "\n";
            p = end + 1;
        }
        platform::WriteStandardOutput(text);
    }
    return kExitDone;
}

} // namespace config
