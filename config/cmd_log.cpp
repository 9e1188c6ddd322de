// `log`: what the launcher did at its last starts, each run opening with its summary line and the
// numbers of the events it reported to the Application log, from the launch log it appends to.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "event_log/logged_events.h"
#include "launch_log/log_reader.h"
#include "launch_log/log_runs.h"
#include "model/number_text.h"
#include "platform/console.h"
#include "platform/system_error.h"

namespace config {
namespace {

constexpr const char kLogUsage[] =
    "log [--runs N] [--app NAME]\n"
    "  what Kelvara did at its last start (or its last N starts, N from 1), from its launch\n"
    "  log in %LOCALAPPDATA%\\Kelvara, with the events each start reported to the\n"
    "  Application log\n";

// The complaint for a log that cannot be read; false when it was read.
bool ComplainUnread(const CommandLine& line, const LaunchLogFile& log) {
    switch (log.state) {
    case LaunchLogState::kRead:
        return false;
    case LaunchLogState::kNoFolder:
        Complain(line.name, "this account has no local application data folder "
                            "(%LOCALAPPDATA%), so Kelvara keeps no launch log");
        return true;
    case LaunchLogState::kMissing:
        Complain(line.name, log.path + ": no such file: " + line.app +
                                " has not run for this user since its log began, or could "
                                "not write it");
        return true;
    case LaunchLogState::kFolder:
        Complain(line.name, log.path + " is a folder, so " + line.app +
                                " cannot write its log; remove the folder");
        return true;
    case LaunchLogState::kUnreadable:
        Complain(line.name, log.path + ": cannot be read: " +
                                platform::SystemErrorText(static_cast<unsigned>(log.error)));
        return true;
    }
    return true;
}

CString Which(int shown, int total) {
    if (shown == total)
        return total == 1 ? CString("its one run") : CString("all ") + SignedText(total) + " runs";
    if (shown == 1)
        return CString("the last of ") + SignedText(total) + " runs";
    return CString("the last ") + SignedText(shown) + " of " + SignedText(total) + " runs";
}

CString Last(int shown) {
    return shown == 1 ? CString("the last run")
                      : CString("the last ") + SignedText(shown) + " runs";
}

// " (the log holds 209715200 bytes; only its last 65536 were read)", for a log too large to
// read whole: the runs before them are not counted.
CString OnlyEndRead(const LaunchLogFile& log) {
    return CString(" (the log holds ") + UnsignedText64(log.size) + " bytes; only its last " +
           UnsignedText64(log.size - log.readFrom) + " were read)";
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
        return CString("  events: none in the Application log\n");
    CString text = "  events:";
    for (std::size_t i = 0; i < events.Count(); ++i) {
        const RunEventInfo* info = FindRunEvent(static_cast<std::uint32_t>(events.At(i)));
        text += CString(i ? ", " : " ") + UnsignedText(static_cast<std::uint32_t>(events.At(i))) +
                " (" + (info ? RunEventName(*info) : CString("?")) + ")";
    }
    return text + " in the Application log, source " + app + "\n";
}

} // namespace

int RunLog(const CommandLine& line) {
    std::uint32_t wanted = 1;
    if (line.runsGiven && (!ParseUnsigned(line.runs, &wanted) || wanted == 0)) {
        Complain(line.name, CString("--runs \"") + line.runs +
                                "\" is not a number of runs: give a whole number from 1");
        ShowCommandUsage(kLogUsage);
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
        Say(log.path + ": no run recorded" + (log.whole ? CString() : OnlyEndRead(log)));
        return kExitDone;
    }
    // Only a log read whole has a number of runs; of a larger one only its end was read.
    platform::WriteStandardOutput(
        log.path + ": " +
        (log.whole ? Which(shown, runs.CountRuns()) : Last(shown) + OnlyEndRead(log)) + "\n");
    // Written run by run: a whole log at once would be copied over and over.
    for (std::size_t at = first; at != LaunchLogRuns::kNone; at = runs.NextRun(at + 1)) {
        LogRun run = runs.RunAt(at);
        CString text = CString("\n") + run.summary + "\n" + EventsLine(run.lines, line.app);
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
