// `log`: the last runs of the launch log, each under its summary line; the exit status; what it
// says when there is no log to read; and the summary line the Settings window shows.
#include <algorithm>

#include "setup/run_summary_text.h"
#include "launch_log/log_reader.h"
#include "tests/native/config_fixture.h"
#include "tests/native/launch_log_text.h"

namespace {

using namespace testsupport;

// The last run's summary line, as the Settings window shows it after "Last start: "; empty when
// there is none.
std::string LastSummary(const char* app) {
    RunSummary summary;
    return LastRunSummary(app, &summary) ? std::string(setup::RunSummaryText(summary))
                                         : std::string();
}

constexpr const char kLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";

const std::string kRefusedRun =
    LogEntry("08:00:00.000", 310, kStartEntry) +
    LogEntry("08:00:00.050", 310,
             "shell: \"D:\\PT\\ProTools.exe\" result 2 The specified file was not found.") +
    LogEntry("08:00:00.060", 310, "exit: start refused; total 0.1 s");
const std::string kCancelledRun =
    LogEntry("08:30:00.000", 311, kStartEntry) +
    LogEntry("08:30:00.010", 311, "resolved: not found \"D:\\PT\\ProTools.exe\"; prompt shown") +
    LogEntry("08:30:04.000", 311, "exit: cancelled at the prompt; total 4.0 s");
const std::string kHandedOverRun =
    LogEntry("09:14:03.120", 4242, kStartEntry) + LogEntry("09:14:03.200", 4242, kStartedEntry) +
    LogEntry("09:14:44.120", 4242, "window: found after 41.0 s") +
    LogEntry("09:14:47.100", 4242, "placement: applied 120,100-900,640") +
    LogEntry("09:14:47.120", 4242, "exit: handed over; total 44.0 s");

constexpr const char kRefusedOut[] =
    "2026-12-15 08:00:00: the shell refused the start, error 2: The specified file was not found.\n"
    "  events: 1001 (the shell refused the start) in the Application log, source Kelvara\n"
    "  2026-12-15 08:00:00.000 [310] start: Kelvara 1.0.0.1; folder \"C:\\Program "
    "Files\\Digidesign\\Pro Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
    "default; maximize 1 stored\n"
    "  2026-12-15 08:00:00.050 [310] shell: \"D:\\PT\\ProTools.exe\" result 2 The specified file "
    "was not found.\n"
    "  2026-12-15 08:00:00.060 [310] exit: start refused; total 0.1 s\n";
constexpr const char kCancelledOut[] =
    "2026-12-15 08:30:00: cancelled at the prompt: Pro Tools was not found at "
    "D:\\PT\\ProTools.exe\n"
    "  events: 3005 (prompt left unanswered) in the Application log, source Kelvara\n"
    "  2026-12-15 08:30:00.000 [311] start: Kelvara 1.0.0.1; folder \"C:\\Program "
    "Files\\Digidesign\\Pro Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
    "default; maximize 1 stored\n"
    "  2026-12-15 08:30:00.010 [311] resolved: not found \"D:\\PT\\ProTools.exe\"; prompt shown\n"
    "  2026-12-15 08:30:04.000 [311] exit: cancelled at the prompt; total 4.0 s\n";
constexpr const char kHandedOverOut[] =
    "2026-12-15 09:14:03: Pro Tools up after 41 s, placed at 120,100-900,640, Kelvara ended 3.0 "
    "s later\n"
    "  events: 3001 (handed over) in the Application log, source Kelvara\n"
    "  2026-12-15 09:14:03.120 [4242] start: Kelvara 1.0.0.1; folder \"C:\\Program "
    "Files\\Digidesign\\Pro Tools\\\" default; executable \"ProTools.exe\" default; delay 0 "
    "default; maximize 1 stored\n"
    "  2026-12-15 09:14:03.200 [4242] shell: \"C:\\Program Files\\Digidesign\\Pro "
    "Tools\\ProTools.exe\" result 42 started\n"
    "  2026-12-15 09:14:44.120 [4242] window: found after 41.0 s\n"
    "  2026-12-15 09:14:47.100 [4242] placement: applied 120,100-900,640\n"
    "  2026-12-15 09:14:47.120 [4242] exit: handed over; total 44.0 s\n";

class ConfigLog : public ConfigRun {
protected:
    void PlaceLog(const std::string& path, const std::string& text) {
        m_desktop.AddFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

TEST_F(ConfigLog, PrintsTheLastRunsEachUnderItsSummary) {
    PlaceLog(kLogPath, kRefusedRun + kCancelledRun + kHandedOverRun);
    const std::string head = std::string(kLogPath) + ": ";
    struct Case {
        std::vector<const char*> words;
        std::string out;
    };
    const Case cases[] = {
        {{"log"}, head + "the last of 3 runs\n\n" + kHandedOverOut},
        {{"log", "--runs", "1"}, head + "the last of 3 runs\n\n" + kHandedOverOut},
        {{"log", "--runs", "2"},
         head + "the last 2 of 3 runs\n\n" + kCancelledOut + "\n" + kHandedOverOut},
        {{"--runs", "3", "log"},
         head + "all 3 runs\n\n" + kRefusedOut + "\n" + kCancelledOut + "\n" + kHandedOverOut},
        {{"log", "--runs", "4294967295"},
         head + "all 3 runs\n\n" + kRefusedOut + "\n" + kCancelledOut + "\n" + kHandedOverOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.size() > 2 ? c.words[2] : "default");
        std::vector<const char*> words = c.words;
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(Out(), c.out);
        EXPECT_EQ(Err(), "");
    }
    EXPECT_EQ(m_desktop.openFiles, 0);
}

TEST_F(ConfigLog, ARenamedLauncherHasItsOwnLog) {
    PlaceLog("C:\\Users\\Studio\\AppData\\Local\\Studio\\launch.log", kRefusedRun);
    PlaceLog(kLogPath, kHandedOverRun);
    ASSERT_EQ(Run({"log", "--app", "Studio"}), 0);
    // The renamed launcher reports under its own name.
    std::string refused = kRefusedOut;
    refused.replace(refused.find("source Kelvara"), 14, "source Studio");
    EXPECT_EQ(Out(),
              "C:\\Users\\Studio\\AppData\\Local\\Studio\\launch.log: its one run\n\n" + refused);
}

TEST_F(ConfigLog, OnlyTheCurrentLogIsRead) {
    // At a start past 256 KiB the log became launch.log.1; the runs after it are in launch.log.
    PlaceLog(std::string(kLogPath) + ".1", kRefusedRun + kCancelledRun);
    PlaceLog(kLogPath, kHandedOverRun);
    ASSERT_EQ(Run({"log", "--runs", "5"}), 0);
    EXPECT_EQ(Out(), std::string(kLogPath) + ": its one run\n\n" + kHandedOverOut);
}

TEST_F(ConfigLog, ALogWithoutARunSaysSo) {
    PlaceLog(kLogPath, "\r\n");
    ASSERT_EQ(Run({"log"}), 0);
    EXPECT_EQ(Out(), std::string(kLogPath) + ": no run recorded\n");
}

struct NoLogCase {
    const char* name;
    void (*prepare)(platform::sim::Desktop&, const std::string& log);
    const char* complaint; // after "KelvaraConfig: log: "; "@" stands for the log's path
};

class ConfigLogUnread : public ConfigRun, public ::testing::WithParamInterface<NoLogCase> {};

TEST_P(ConfigLogUnread, FailsAndSaysWhereItLooked) {
    GetParam().prepare(m_desktop, kLogPath);
    EXPECT_EQ(Run({"log"}), 1);
    std::string complaint = GetParam().complaint;
    if (complaint[0] == '@')
        complaint = kLogPath + complaint.substr(1);
    EXPECT_EQ(Err(), "KelvaraConfig: log: " + complaint + "\n");
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(m_desktop.openFiles, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfigLogUnread,
    ::testing::Values(
        NoLogCase{"Missing", [](platform::sim::Desktop&, const std::string&) {},
                  "@: no such file: Kelvara has not run for this user since its log began, or "
                  "could not write it"},
        NoLogCase{"OnlyTheRotatedLog",
                  [](platform::sim::Desktop& desktop, const std::string& log) {
                      desktop.AddFile(log + ".1", platform::sim::Bytes(kRefusedRun));
                  },
                  "@: no such file: Kelvara has not run for this user since its log began, or "
                  "could not write it"},
        NoLogCase{
            "Folder",
            [](platform::sim::Desktop& desktop, const std::string& log) { desktop.AddFolder(log); },
            "@ is a folder, so Kelvara cannot write its log; remove the folder"},
        NoLogCase{"Locked",
                  [](platform::sim::Desktop& desktop, const std::string& log) {
                      desktop.AddFile(log, platform::sim::Bytes(kRefusedRun));
                      desktop.File(log)->locked = true;
                  },
                  "@: cannot be read: The process cannot access the file because it is being "
                  "used by another process."},
        NoLogCase{"ReadError",
                  [](platform::sim::Desktop& desktop, const std::string& log) {
                      desktop.AddFile(log, platform::sim::Bytes(kRefusedRun));
                      desktop.File(log)->readError = true;
                  },
                  "@: cannot be read: The system cannot read from the specified device."},
        NoLogCase{"NoLocalDataFolder",
                  [](platform::sim::Desktop& desktop, const std::string& log) {
                      desktop.AddFile(log, platform::sim::Bytes(kRefusedRun));
                      desktop.localAppData.clear();
                  },
                  "this account has no local application data folder (%LOCALAPPDATA%), so "
                  "Kelvara keeps no launch log"}),
    [](const ::testing::TestParamInfo<NoLogCase>& info) { return info.param.name; });

TEST_F(ConfigLog, ACountThatIsNotAPositiveNumberIsAUsageError) {
    PlaceLog(kLogPath, kHandedOverRun);
    const char* const counts[] = {"0", "-1", "two", "", "1.5", " 2", "4294967296"};
    for (const char* count : counts) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Run({"log", "--runs", count}), 2);
        EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: log: --runs \"") + count +
                                 "\" is not a number of runs: give a whole number from 1");
        EXPECT_NE(Err().find("\nUsage: KelvaraConfig log [--runs N] [--app NAME]\n"),
                  std::string::npos);
        EXPECT_EQ(Out(), "");
    }
}

TEST_F(ConfigLog, RunsBelongsToLogAlone) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"show", "--runs", "2"}, "KelvaraConfig: --runs belongs to log, not to show"},
        {{"log", "--runs"}, "KelvaraConfig: --runs needs a value"},
        {{"log", "--runs", "1", "--runs", "2"}, "KelvaraConfig: --runs is given twice"},
        {{"log", "all"}, "KelvaraConfig: log takes nothing more: \"all\" is one word too many"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        std::vector<const char*> words = c.first;
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 2);
        EXPECT_EQ(ErrLine(), c.second);
    }
}

TEST_F(ConfigLog, UsageListsTheCommand) {
    ASSERT_EQ(Run({"help"}), 0);
    EXPECT_NE(Out().find("  log [--runs N]          what Kelvara did at its last start (or its "
                         "last N starts),\n"
                         "                          from its launch log in "
                         "%LOCALAPPDATA%\\Kelvara\n"),
              std::string::npos);
}

TEST_F(ConfigLog, ALogOfManyRunsIsReadToItsEnd) {
    // Logs grow to 256 KiB before they roll: well past any one read of the file. The last run,
    // which both the command and the window show, stands at the very end.
    std::string log;
    while (log.size() < 200 * 1024)
        log += kRefusedRun + kCancelledRun;
    log += kHandedOverRun;
    PlaceLog(kLogPath, log);
    LaunchLogFile read = ReadLaunchLog("Kelvara", 1);
    ASSERT_EQ(read.state, LaunchLogState::kRead);
    EXPECT_EQ(static_cast<std::size_t>(read.bytes.GetLength()), log.size());
    EXPECT_EQ(LastSummary("Kelvara"),
              "2026-12-15 09:14:03: Pro Tools up after 41 s, placed at 120,100-900,640, Kelvara "
              "ended 3.0 s later");
    ASSERT_EQ(Run({"log"}), 0);
    EXPECT_NE(Out().find(kHandedOverOut), std::string::npos);
    EXPECT_EQ(m_desktop.openFiles, 0);
}

// The log folder is the user's, and a log of any size may stand there: of one past what is read
// whole, only its end is read, as far back as the runs shown need, in the same time whatever
// its size.
struct LargeLogCase {
    const char* name;
    std::string before; // repeated up to 200 MB ahead of the end
    std::string end;    // the log's last bytes
    const char* runs;   // --runs
    std::string shown;  // the header's words before " (the log holds"; after the blank line:
    std::string out;    // what follows the header, or what the output ends with when partial
    bool partial;       // the first run shown begins in what was read, its summary unknown here
    std::size_t asked;  // at most this many bytes asked of the file, each time it is read
    std::string lastSummary; // the Settings window's line
};

void PrintTo(const LargeLogCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Repeated(const std::string& line, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += line;
    return text;
}

const std::string kHandedOverSummary =
    "2026-12-15 09:14:03: Pro Tools up after 41 s, placed at 120,100-900,640, Kelvara ended 3.0 s "
    "later";
const std::string kNotALogLine = "not a line of the log's format\r\n";
constexpr std::size_t kJunkLines = 4000; // about 130 KB: past the first piece read

const LargeLogCase kLargeLogs[] = {
    {"ManyRuns", kRefusedRun + kCancelledRun, kHandedOverRun, "1", "the last run", kHandedOverOut,
     false, 96 * 1024, kHandedOverSummary},
    {"ManyRunsTwoShown", kRefusedRun + kCancelledRun, kHandedOverRun, "2", "the last 2 runs",
     std::string(kCancelledOut) + "\n" + kHandedOverOut, false, 96 * 1024, kHandedOverSummary},
    // A run's lines apart from its start: read back as far as the start.
    {"RunSpreadPastAPiece", kRefusedRun + kCancelledRun,
     kHandedOverRun.substr(0, kHandedOverRun.find("2026", 10)) +
         Repeated(kNotALogLine, kJunkLines) +
         kHandedOverRun.substr(kHandedOverRun.find("2026", 10)),
     "1", "the last run",
     std::string(kHandedOverOut)
         .insert(std::string(kHandedOverOut).find('\n'),
                 "; " + std::to_string(kJunkLines) + " lines not in the log's format skipped"),
     false, 3 * 64 * 1024 + 32 * 1024,
     kHandedOverSummary + "; " + std::to_string(kJunkLines) +
         " lines not in the log's format skipped"},
    // Nothing but lines of no log: no more is read than a log read whole.
    {"NoLogLinesBeforeTheLastRun", kNotALogLine, kRefusedRun + kHandedOverRun, "5",
     "the last 2 runs", kHandedOverOut, true, kLaunchLogReadWhole + 32 * 1024, kHandedOverSummary},
};

class LargeLog : public ConfigRun {
protected:
    // Places the log and returns its size.
    std::size_t PlaceLargeLog(const std::string& before, const std::string& end) {
        std::vector<std::uint8_t> bytes;
        constexpr std::size_t kSize = 200 * 1000 * 1000;
        bytes.reserve(kSize + before.size() + end.size());
        while (bytes.size() < kSize)
            bytes.insert(bytes.end(), before.begin(), before.end());
        bytes.insert(bytes.end(), end.begin(), end.end());
        m_desktop.AddFile(kLogPath, std::move(bytes));
        return m_desktop.File(kLogPath)->bytes.size();
    }
    unsigned long long AskedFor() {
        unsigned long long asked = m_desktop.File(kLogPath)->bytesAskedFor;
        m_desktop.File(kLogPath)->bytesAskedFor = 0;
        return asked;
    }
};

class ConfigLargeLog : public LargeLog, public ::testing::WithParamInterface<LargeLogCase> {};

TEST_P(ConfigLargeLog, ReadsOnlyTheEndTheRunsShownNeed) {
    const LargeLogCase& c = GetParam();
    std::size_t size = PlaceLargeLog(c.before, c.end);
    ASSERT_EQ(Run({"log", "--runs", c.runs}), 0);
    EXPECT_LE(AskedFor(), c.asked);
    const std::string head = std::string(kLogPath) + ": " + c.shown + " (the log holds " +
                             std::to_string(size) + " bytes; only its last ";
    const std::string out = Out();
    ASSERT_EQ(out.compare(0, head.size(), head), 0) << out.substr(0, 300);
    std::size_t blank = out.find(" were read)\n\n");
    ASSERT_NE(blank, std::string::npos);
    std::size_t read = std::stoull(out.substr(head.size(), blank - head.size()));
    EXPECT_LE(read, c.asked);
    std::string runs = out.substr(blank + std::strlen(" were read)\n\n"));
    if (c.partial)
        EXPECT_EQ(runs.compare(runs.size() - c.out.size(), c.out.size(), c.out), 0) << runs;
    else
        EXPECT_EQ(runs, c.out);
    EXPECT_EQ(Err(), "");
    // The window's line reads no more than the command's last run.
    EXPECT_EQ(LastSummary("Kelvara"), c.lastSummary);
    EXPECT_LE(AskedFor(), c.asked);
    EXPECT_EQ(m_desktop.openFiles, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigLargeLog, ::testing::ValuesIn(kLargeLogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LargeLog, ALogWithoutLineEndsReadsNoMoreThanALogReadWhole) {
    std::size_t size = PlaceLargeLog(std::string(4096, 'x'), "");
    ASSERT_EQ(Run({"log"}), 0);
    EXPECT_EQ(Out(), std::string(kLogPath) + ": no run recorded (the log holds " +
                         std::to_string(size) + " bytes; only its last " +
                         std::to_string(kLaunchLogReadWhole) + " were read)\n");
    EXPECT_LE(AskedFor(), kLaunchLogReadWhole + 16 * 1024);
    EXPECT_EQ(LastSummary("Kelvara"), "");
    EXPECT_LE(AskedFor(), kLaunchLogReadWhole + 16 * 1024);
}

TEST_F(ConfigLog, ALogOfRunsOfOneLineEachIsTakenApartInOnePass) {
    // Each line its own process id, so each opens a run of its own: a reader that looked back
    // from every line for its id's line before would take minutes over this one log.
    std::string log;
    std::uint32_t runs = 0;
    while (log.size() < kLaunchLogReadWhole - 128)
        log += LogEntry("09:14:44.120", ++runs, "window: found after 41.0 s");
    PlaceLog(kLogPath, log);
    ASSERT_EQ(Run({"log", "--runs", "4294967295"}), 0);
    const std::string out = Out();
    EXPECT_EQ(out.substr(0, out.find('\n')),
              std::string(kLogPath) + ": all " + std::to_string(runs) + " runs");
    // Each run: a blank line, its summary, its events and its one line.
    EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), 1 + 4 * runs);
    const std::string last = "\n2026-12-15 09:14:44: (its start is not in this log) ";
    EXPECT_NE(out.find(last, out.rfind("\n\n")), std::string::npos) << out.substr(out.size() - 400);
    EXPECT_NE(out.find("[" + std::to_string(runs) + "] window: found after 41.0 s\n"),
              std::string::npos);
}

TEST_F(ConfigLog, TheSettingsWindowsLineIsTheLastRunsSummary) {
    EXPECT_EQ(LastSummary("Kelvara"), "") << "no log";
    PlaceLog(kLogPath, "");
    EXPECT_EQ(LastSummary("Kelvara"), "") << "no run";
    PlaceLog(kLogPath, kRefusedRun + kHandedOverRun);
    EXPECT_EQ(LastSummary("Kelvara"),
              "2026-12-15 09:14:03: Pro Tools up after 41 s, placed at 120,100-900,640, Kelvara "
              "ended 3.0 s later");
    EXPECT_EQ(LastSummary("Studio"), "");
    m_desktop.File(kLogPath)->locked = true;
    EXPECT_EQ(LastSummary("Kelvara"), "");
    EXPECT_EQ(m_desktop.openFiles, 0);
}

} // namespace
