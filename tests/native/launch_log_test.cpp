// Reading the launch log: its lines taken apart, the runs found in it, and each run's summary
// for every way a run can end. The logs are written by hand to the line format.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/run_summary_text.h"
#include "launch_log/log_line.h"
#include "launch_log/log_runs.h"
#include "platform/sim/desktop.h"
#include "tests/native/case_name.h"
#include "tests/native/launch_log_text.h"

namespace {

using testsupport::kStartedEntry;
using testsupport::kStartEntry;
using testsupport::LogEntry;

struct LineCase {
    const char* text;
    bool wellFormed;
    unsigned pid;
    LogEvent event;
    const char* key;
    const char* details;
};

TEST(LaunchLogLine, TakesApartWhatHasTheFormatAndRefusesTheRest) {
    const LineCase cases[] = {
        {"2026-12-15 09:14:03.120 [4242] exit: handed over; total 44.0 s", true, 4242,
         LogEvent::kExit, "exit", "handed over; total 44.0 s"},
        {"2026-12-15 09:14:03.120 [1] browse: \"D:\\PT\\ProTools.exe\"", true, 1, LogEvent::kBrowse,
         "browse", "\"D:\\PT\\ProTools.exe\""},
        {"2026-12-15 09:14:03.120 [4294967295] edition:", true, 4294967295u, LogEvent::kEdition,
         "edition", ""},
        {"2026-12-15 09:14:03.120 [7] future-event: anything", true, 7, LogEvent::kOther,
         "future-event", "anything"},
        {"2026-12-15 09:14:03.120 [7] dialog-gone: \"a: b\"", true, 7, LogEvent::kDialogGone,
         "dialog-gone", "\"a: b\""},
        // Not log lines: a cut-off line, a wrong time, the id, the event, the colon's space.
        {"2026-12-15 09:14:03.120 [42", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03 [42] exit: x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15T09:14:03.120 [42] exit: x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [] exit: x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [-4] exit: x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [4294967296] exit: x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [42] Exit: x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [42] exit x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [42] exit:x", false, 0, LogEvent::kOther, "", ""},
        {"2026-12-15 09:14:03.120 [42] : x", false, 0, LogEvent::kOther, "", ""},
        {"", false, 0, LogEvent::kOther, "", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.text);
        LogLine line;
        ASSERT_EQ(ParseLogLine(c.text, std::string(c.text).size(), &line), c.wellFormed);
        if (!c.wellFormed)
            continue;
        EXPECT_EQ(std::string(line.time), "2026-12-15 09:14:03.120");
        EXPECT_EQ(line.pid, c.pid);
        EXPECT_EQ(line.event, c.event);
        EXPECT_EQ(std::string(line.key), c.key);
        EXPECT_EQ(std::string(line.details), c.details);
    }
}

// A run's summary line, in the words KelvaraConfig and Kelvara Settings show: their string
// table's, which the simulated desktop holds.
std::string Said(const RunSummary& summary) {
    platform::sim::Desktop desktop;
    return std::string(setup::RunSummaryText(summary));
}

// The summary of a log that holds one run.
std::string SummaryOf(const std::string& log) {
    LaunchLogRuns runs(log.data(), log.size());
    std::size_t at = runs.NextRun(0);
    if (at == LaunchLogRuns::kNone)
        return "<no run>";
    return Said(runs.RunAt(at).summary);
}

struct SummaryCase {
    const char* name;
    std::vector<const char*> entries; // one second apart, from 09:14:03
    const char* summary;              // after "2026-12-15 09:14:03: "
};

std::string LogOf(const std::vector<const char*>& entries) {
    std::string log;
    int second = 3;
    for (const char* entry : entries) {
        std::string clock =
            "09:14:" + std::string(second < 10 ? "0" : "") + std::to_string(second) + ".120";
        ++second;
        log += LogEntry(clock.c_str(), 4242, entry);
    }
    return log;
}

class RunSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(RunSummary, SaysHowTheRunEndedAndWhatLedThere) {
    EXPECT_EQ(SummaryOf(LogOf(GetParam().entries)),
              std::string("2026-12-15 09:14:03: ") + GetParam().summary);
}

const char kNotFound[] = "resolved: not found \"C:\\Program Files\\Digidesign\\Pro "
                         "Tools\\ProTools.exe\"; prompt shown";
const char kFound[] = "resolved: found \"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe\"";

INSTANTIATE_TEST_SUITE_P(
    Endings, RunSummary,
    ::testing::Values(
        SummaryCase{"HandedOverPlaced",
                    {kStartEntry, kFound, kStartedEntry, "window: found after 41.0 s",
                     "dialog-seen: \"Session Notes\"", "dialog-gone: \"Session Notes\"",
                     "placement: applied 120,100-900,640", "exit: handed over; total 44.0 s"},
                    "Pro Tools up after 41 s, waited for its dialog \"Session Notes\", placed at "
                    "120,100-900,640, Kelvara ended 3.0 s later"},
        // Seconds whose tenths would not fit an int are no figures to tell (nor to overflow).
        SummaryCase{"HandedOverTimesPastReading",
                    {kStartEntry, kFound, kStartedEntry, "window: found after 999999999.0 s",
                     "exit: handed over; total 214748364.0 s"},
                    "handed over to Pro Tools"},
        SummaryCase{"HandedOverMaximizeOff",
                    {kStartEntry, kFound, kStartedEntry, "window: found after 7.5 s",
                     "exit: handed over; total 10.6 s"},
                    "Pro Tools up after 7.5 s, Kelvara ended 3.1 s later"},
        SummaryCase{"NoPlacementFile",
                    {kStartEntry, kStartedEntry, "window: found after 9.0 s",
                     "placement: not applied: no file", "exit: handed over; total 12.0 s"},
                    "Pro Tools up after 9 s, not placed: no placement file, Kelvara ended 3.0 s "
                    "later"},
        SummaryCase{"PlacementFileTooShort",
                    {kStartEntry, kStartedEntry, "window: found after 9.0 s",
                     "placement: not applied: too short", "exit: handed over; total 12.0 s"},
                    "Pro Tools up after 9 s, not placed: the placement file is too short, "
                    "Kelvara ended 3.0 s later"},
        SummaryCase{"PlacementFileUnreadable",
                    {kStartEntry, kStartedEntry, "window: found after 9.0 s",
                     "placement: not applied: read error 32", "exit: handed over; total 12.0 s"},
                    "Pro Tools up after 9 s, not placed: the placement file could not be read, "
                    "error 32, Kelvara ended 3.0 s later"},
        SummaryCase{"WindowGoneBeforePlacement",
                    {kStartEntry, kStartedEntry, "window: found after 9.0 s",
                     "placement: not applied: no window", "exit: handed over; total 12.0 s"},
                    "Pro Tools up after 9 s, not placed: the Pro Tools window was gone, Kelvara "
                    "ended 3.0 s later"},
        SummaryCase{"CountdownEnded",
                    {kStartEntry, kStartedEntry, "countdown: ended after 10 s",
                     "exit: countdown ended; total 13.0 s"},
                    "countdown of 10 s ended, Pro Tools not watched, Kelvara ended after 13.0 s"},
        SummaryCase{"ShellRefused",
                    {kStartEntry, kFound,
                     "shell: \"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe\" result 2 "
                     "The specified file was not found.",
                     "exit: start refused; total 0.1 s"},
                    "the shell refused the start, error 2: The specified file was not found."},
        SummaryCase{"EndedEarlyThenClosed",
                    {kStartEntry, kStartedEntry,
                     "process-ended: Pro Tools ended before its window appeared, exit code 3",
                     "exit: closed by the user; total 95.2 s"},
                    "Pro Tools ended before its window appeared, exit code 3; Kelvara closed by "
                    "the user after 95.2 s"},
        SummaryCase{"EndedEarlyStillCounting",
                    {kStartEntry, kStartedEntry,
                     "process-ended: Pro Tools ended before its window appeared, exit code "
                     "3221225477"},
                    "no exit recorded (Kelvara was stopped, or is still running): Pro Tools ended "
                    "before its window appeared, exit code 3221225477; last line at 09:14:05"},
        SummaryCase{"EndedEarlyDuringCountdown",
                    {kStartEntry, kStartedEntry,
                     "process-ended: Pro Tools ended before its window appeared, exit code 1",
                     "countdown: ended after 5 s", "exit: countdown ended; total 8.0 s"},
                    "Pro Tools ended before its window appeared, exit code 1; countdown of 5 s "
                    "ended, Pro Tools not watched, Kelvara ended after 8.0 s"},
        SummaryCase{"AnotherLauncher",
                    {kStartEntry,
                     "another-launcher: another launcher is running; brought it to the front",
                     "exit: another launcher running; total 0.0 s"},
                    "another Kelvara was already starting Pro Tools; this one brought it to the "
                    "front and ended"},
        SummaryCase{"ProToolsRunning",
                    {kStartEntry, "pro-tools-running: Pro Tools is already running; refusal shown",
                     "exit: Pro Tools already running; total 2.5 s"},
                    "Pro Tools was already running; Kelvara showed that and started no second "
                    "one"},
        SummaryCase{"CancelledAtPrompt",
                    {kStartEntry, kNotFound, "edition: Pro Tools LE", "browse: cancelled",
                     "exit: cancelled at the prompt; total 12.0 s"},
                    "cancelled at the prompt: Pro Tools was not found at C:\\Program "
                    "Files\\Digidesign\\Pro Tools\\ProTools.exe"},
        SummaryCase{"BrowseRefusedThenCancelled",
                    {kStartEntry, kNotFound, "edition: Pro Tools browse",
                     "browse: refused \"D:\\Tools\\notepad.exe\"",
                     "exit: cancelled at the prompt; total 30.0 s"},
                    "cancelled at the prompt: Pro Tools was not found at C:\\Program "
                    "Files\\Digidesign\\Pro Tools\\ProTools.exe; Browse was given a file Kelvara "
                    "does not start"},
        SummaryCase{"DialogStillUpWhenClosed",
                    {kStartEntry, kStartedEntry, "window: found after 20.0 s",
                     "dialog-seen: \"\"Untitled\" could not be found\"",
                     "exit: closed by the user; total 300.0 s"},
                    "Pro Tools up, but its dialog \"\"Untitled\" could not be found\" was still "
                    "open; Kelvara closed by the user after 300.0 s"},
        SummaryCase{"ClosedBeforeWindow",
                    {kStartEntry, kStartedEntry, "exit: closed by the user; total 5.0 s"},
                    "Kelvara closed by the user after 5.0 s before the Pro Tools window "
                    "appeared"},
        SummaryCase{"ClosedBeforeHandOver",
                    {kStartEntry, kStartedEntry, "window: found after 12.0 s",
                     "exit: closed by the user; total 13.0 s"},
                    "Pro Tools up after 12 s; Kelvara closed by the user after 13.0 s before the "
                    "hand-over"},
        SummaryCase{"ClosedAtPrompt",
                    {kStartEntry, kNotFound, "exit: closed by the user; total 4.0 s"},
                    "Kelvara closed by the user after 4.0 s at the prompt: Pro Tools was not "
                    "found at C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe"},
        SummaryCase{"StoppedWhilePolling",
                    {kStartEntry, kStartedEntry},
                    "no exit recorded (Kelvara was stopped, or is still running): Pro Tools "
                    "started, its window not yet seen; last line at 09:14:04"},
        SummaryCase{"StoppedWithDialogUp",
                    {kStartEntry, kStartedEntry, "window: found after 3.0 s",
                     "dialog-seen: \"Missing Files\""},
                    "no exit recorded (Kelvara was stopped, or is still running): Pro Tools up, "
                    "its dialog \"Missing Files\" open; last line at 09:14:06"},
        SummaryCase{"StoppedAtPrompt",
                    {kStartEntry, kNotFound},
                    "no exit recorded (Kelvara was stopped, or is still running): the prompt was "
                    "shown: Pro Tools was not found at C:\\Program Files\\Digidesign\\Pro "
                    "Tools\\ProTools.exe; last line at 09:14:04"},
        SummaryCase{"StoppedAtStart",
                    {kStartEntry},
                    "no exit recorded (Kelvara was stopped, or is still running): before Pro "
                    "Tools was started; last line at 09:14:03"},
        SummaryCase{"ReasonOfALaterWriter",
                    {kStartEntry, "exit: settings window closed; total 1.0 s"},
                    "Kelvara ended (settings window closed) after 1.0 s"}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

TEST(LaunchLogRuns, OverlappingRunsKeepTheirOwnLines) {
    // A second launcher starts while the first waits for Pro Tools, and ends at once.
    std::string log = LogEntry("09:00:00.000", 100, kStartEntry) +
                      LogEntry("09:00:00.010", 100, kStartedEntry) +
                      LogEntry("09:00:05.000", 200, kStartEntry) +
                      LogEntry("09:00:05.010", 200,
                               "another-launcher: another launcher is running; brought it to the "
                               "front") +
                      LogEntry("09:00:05.020", 200, "exit: another launcher running; total 0.0 s") +
                      LogEntry("09:00:41.000", 100, "window: found after 41.0 s") +
                      LogEntry("09:00:44.000", 100, "exit: handed over; total 44.0 s");
    LaunchLogRuns runs(log.data(), log.size());
    ASSERT_EQ(runs.CountRuns(), 2);
    std::size_t first = runs.NextRun(0);
    std::size_t second = runs.NextRun(first + 1);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(runs.NextRun(second + 1), LaunchLogRuns::kNone);
    EXPECT_EQ(runs.PreviousRun(log.size()), second);
    EXPECT_EQ(runs.PreviousRun(second), first);
    EXPECT_EQ(runs.PreviousRun(first), LaunchLogRuns::kNone);

    LogRun a = runs.RunAt(first);
    EXPECT_EQ(Said(a.summary),
              "2026-12-15 09:00:00: Pro Tools up after 41 s, Kelvara ended 3.0 s later");
    EXPECT_EQ(std::string(a.lines), "2026-12-15 09:00:00.000 [100] " + std::string(kStartEntry) +
                                        "\n2026-12-15 09:00:00.010 [100] " + kStartedEntry +
                                        "\n2026-12-15 09:00:41.000 [100] window: found after "
                                        "41.0 s\n2026-12-15 09:00:44.000 [100] exit: handed "
                                        "over; total 44.0 s\n");
    LogRun b = runs.RunAt(second);
    EXPECT_EQ(Said(b.summary), "2026-12-15 09:00:05: another Kelvara was already starting "
                               "Pro Tools; this one brought it to the front and ended");
    EXPECT_EQ(std::count(b.lines.GetString(), b.lines.GetString() + b.lines.GetLength(), '\n'), 3);
}

TEST(LaunchLogRuns, ARunWithoutItsStartAndAReusedIdAreRunsOfTheirOwn) {
    // The log was rotated while process 7 ran; later a new process gets id 7 again.
    std::string log = LogEntry("08:00:40.000", 7, "window: found after 40.0 s") +
                      LogEntry("08:00:43.000", 7, "exit: handed over; total 43.0 s") +
                      LogEntry("09:00:00.000", 7, kStartEntry) +
                      LogEntry("09:00:00.100", 7, "exit: start refused; total 0.1 s") +
                      LogEntry("09:30:00.000", 7, "exit: closed by the user; total 9.0 s") +
                      LogEntry("10:00:00.000", 7, kStartEntry);
    LaunchLogRuns runs(log.data(), log.size());
    ASSERT_EQ(runs.CountRuns(), 4);
    std::vector<std::string> summaries;
    for (std::size_t at = runs.NextRun(0); at != LaunchLogRuns::kNone; at = runs.NextRun(at + 1))
        summaries.push_back(Said(runs.RunAt(at).summary));
    EXPECT_EQ(summaries, (std::vector<std::string>{
                             "2026-12-15 08:00:40: (its start is not in this log) Pro Tools up "
                             "after 40 s, Kelvara ended 3.0 s later",
                             "2026-12-15 09:00:00: the shell refused the start",
                             "2026-12-15 09:30:00: (its start is not in this log) Kelvara closed "
                             "by the user after 9.0 s",
                             "2026-12-15 10:00:00: no exit recorded (Kelvara was stopped, or is "
                             "still running): before Pro Tools was started; last line at "
                             "10:00:00",
                         }));
}

TEST(LaunchLogRuns, LinesThatAreNotLogLinesAreCountedInTheRunTheyFollow) {
    // LF line ends, a blank line, a line cut off by a stop, the last line without its end.
    std::string log = "garbage at the head\n" + LogEntry("09:00:00.000", 1, kStartEntry) + "\n" +
                      LogEntry("09:00:00.010", 2, kStartEntry) + "2026-12-15 09:00:0\n" +
                      "2026-12-15 09:00:01.000 [1] exit: start refused; total 1.0 s\n" +
                      "\x01\x02 noise\r\n" +
                      "2026-12-15 09:00:02.000 [2] exit: handed over; total 2.0 s";
    LaunchLogRuns runs(log.data(), log.size());
    ASSERT_EQ(runs.CountRuns(), 2);
    std::size_t second = runs.PreviousRun(log.size());
    std::size_t first = runs.PreviousRun(second);
    EXPECT_EQ(Said(runs.RunAt(first).summary),
              "2026-12-15 09:00:00: the shell refused the start; 2 lines not in the log's format "
              "skipped");
    LogRun last = runs.RunAt(second);
    EXPECT_EQ(Said(last.summary), "2026-12-15 09:00:00: handed over to Pro Tools, Kelvara "
                                  "ended after 2.0 s; 1 line not in the log's format "
                                  "skipped");
    EXPECT_EQ(std::string(last.lines).substr(std::string(last.lines).rfind("[2]")),
              "[2] exit: handed over; total 2.0 s\n");
}

TEST(LaunchLogRuns, ALogWithoutLogLinesHasNoRun) {
    const std::string logs[] = {"", "\r\n\r\n", "not a log\nat all\n"};
    for (const std::string& log : logs) {
        LaunchLogRuns runs(log.data(), log.size());
        EXPECT_EQ(runs.CountRuns(), 0);
        EXPECT_EQ(runs.PreviousRun(log.size()), LaunchLogRuns::kNone);
        EXPECT_EQ(runs.NextRun(0), LaunchLogRuns::kNone);
    }
}

} // namespace
