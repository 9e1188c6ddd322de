// The launch log of whole runs: which lines a run leaves, in which order, with which details, and
// where the file lives, how it grows and when it is moved aside.
#include <functional>
#include <regex>
#include <vector>

#include "tests/native/case_name.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

constexpr const char kLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";
constexpr const char kOldLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log.1";
constexpr const char kStartStored[] =
    "start: Kelvara " KELVARA_EXPECTED_VERSION
    "; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" stored; executable \"ProTools.exe\" "
    "stored; delay 0 stored; maximize 1 stored";
constexpr const char kStartStoredMaximizeOff[] =
    "start: Kelvara " KELVARA_EXPECTED_VERSION
    "; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" stored; executable \"ProTools.exe\" "
    "stored; delay 0 stored; maximize 0 stored";
constexpr const char kResolvedFound[] =
    "resolved: found \"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe\"";
constexpr const char kShellStarted[] =
    "shell: \"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe\" result 42 started";

std::vector<std::uint8_t> Placement() {
    PlacementRecord record{44, 0, 1, 0, 0, 0, 0, 120, 100, 900, 640};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof record);
}

class LaunchLogRun : public LauncherRun {
protected:
    LaunchLogRun() { m_desktop.deadline = 60 * 1000; }

    // Stored settings: Pro Tools in its default folder, watched for, with Maximize as given.
    void StoreDefaults(unsigned maximize, unsigned delay = 0) {
        StoreLocation(kDefaultFolder, "ProTools.exe");
        m_desktop.SetDword(kSection, "Program Delay", delay);
        m_desktop.SetDword(kSection, "Maximize", maximize);
    }

    std::string FileText(const char* path) {
        platform::sim::SimFile* file = m_desktop.File(path);
        return file ? std::string(file->bytes.begin(), file->bytes.end()) : "<no file>";
    }

    // The lines of this run without their time stamp and process id, which each line must have.
    std::vector<std::string> Lines(const char* path = kLogPath) {
        static const std::regex kStamp(
            R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[4242\] ([a-z-]+:( .*)?)\r)");
        std::vector<std::string> lines;
        std::string text = FileText(path);
        std::size_t from = 0;
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
            std::string line = text.substr(from, end - from);
            std::smatch match;
            if (line.find("[4242]") == std::string::npos)
                continue; // an earlier run's
            if (std::regex_match(line, match, kStamp))
                lines.push_back(match[1]);
            else
                lines.push_back("<malformed> " + line);
        }
        EXPECT_EQ(from, text.size()) << "the log does not end with a whole line";
        return lines;
    }

    // The line of an event, or "<none>"; fails the test when there is more than one.
    std::string Line(const std::string& event) {
        std::string found = "<none>";
        for (const std::string& line : Lines()) {
            if (line.rfind(event + ":", 0) == 0) {
                EXPECT_EQ(found, "<none>") << "two lines of " << event;
                found = line;
            }
        }
        return found;
    }
};

TEST_F(LaunchLogRun, PollDialogsAndPlacementInOrder) {
    StoreDefaults(1);
    m_desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
    m_desktop.programs[platform::sim::Lower(kProTools)] = {
        {"DigiAppWndClass", 2500}, {"DigiDialogClass", 2500, 4000, "Save changes to \"Song\"?"}};
    m_desktop.AddFile(kPlacementFile, Placement());
    RunProgram();

    // Launched at 10 ms; window at 2.51 s, seen by the poll at 3.01 s; the hand-over's ticks
    // at 6.01 s (dialog up) and 9.01 s (gone: placed, closed).
    EXPECT_EQ(Lines(), (std::vector<std::string>{kStartStored, kResolvedFound, kShellStarted,
                                                 "window: found after 3.0 s",
                                                 "dialog-seen: \"Save changes to \"Song\"?\"",
                                                 "dialog-gone: \"Save changes to \"Song\"?\"",
                                                 "placement: applied 120,100-900,640",
                                                 "exit: handed over; total 9.0 s"}));
    // Local time of the run's start, to the millisecond, and the process id.
    EXPECT_EQ(FileText(kLogPath).substr(0, 31), "2026-12-15 09:00:00.000 [4242] ");
    EXPECT_EQ(m_desktop.openFiles, 0);
}

// Nothing of the log comes before the shell's start of Pro Tools: the lines until then are held,
// each with its own time, and written after it, so that however slow the log is, the start
// comes at the first tick. The runs that start nothing hold nothing back either.
struct HeldCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> arrange;
    std::vector<std::string> lines;
};

class LaunchLogHeld : public LaunchLogRun, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(LaunchLogHeld, UntilTheShellsStartAndOnlyThen) {
    constexpr platform::sim::Millis kWriteCost = 400;
    StoreDefaults(0);
    m_desktop.logWriteCost = kWriteCost;
    GetParam().arrange(m_desktop);
    RunProgram();
    EXPECT_EQ(Lines(), GetParam().lines);
    for (const platform::sim::ShellCall& call : m_desktop.shellCalls) {
        EXPECT_EQ(call.launchLogCallsBefore, 0) << "the log was asked before the shell's start";
        EXPECT_EQ(call.at, 10) << "the start waited for the log";
    }
    // The first lines keep the moments they tell of, not the moment they were written.
    EXPECT_EQ(FileText(kLogPath).substr(0, 31), "2026-12-15 09:00:00.000 [4242] ");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchLogHeld,
    ::testing::Values(HeldCase{"started",
                               [](platform::sim::Desktop& d) {
                                   d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                                   d.PressKey(4200, platform::sim::kVkEscape);
                               },
                               {kStartStoredMaximizeOff, kResolvedFound, kShellStarted,
                                "exit: closed by the user; total 4.2 s"}},
                      HeldCase{"refused by the shell",
                               [](platform::sim::Desktop& d) {
                                   d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                                   d.shellResults[platform::sim::Lower(kProTools)] = 2;
                               },
                               {kStartStoredMaximizeOff, kResolvedFound,
                                std::string("shell: \"") + kProTools +
                                    "\" result 2 The specified file was not "
                                    "found.",
                                "exit: start refused; total 0.4 s"}}),
    [](const ::testing::TestParamInfo<HeldCase>& info) {
        return CaseName(info.index, info.param.name);
    });

TEST_F(LaunchLogRun, CountdownEndsTheRun) {
    StoreDefaults(0, 2);
    InstallProTools(kProTools, 500);
    RunProgram();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "start: Kelvara " KELVARA_EXPECTED_VERSION
                           "; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" stored; "
                           "executable \"ProTools.exe\" stored; delay 2 stored; maximize 0 stored",
                           kResolvedFound, kShellStarted, "countdown: ended after 3 s",
                           "exit: countdown ended; total 6.0 s"}));
}

TEST_F(LaunchLogRun, PromptEditionAndEachBrowseOutcome) {
    StoreLocation("C:\\Old\\", "ProTools.exe");
    InstallProTools("C:\\PT\\ProTools.exe", 500);
    m_desktop.AddFile("C:\\PT\\notes.txt", platform::sim::Bytes("x"));
    m_desktop.fileDialogAnswers = {
        {IDCANCEL, ""}, {IDOK, "C:\\PT\\notes.txt"}, {IDOK, "C:\\PT\\ProTools.exe"}};
    m_desktop.SelectRow(1000, IDC_VERSION, 1);
    m_desktop.Click(1500, IDC_BROWSE);
    m_desktop.Click(2500, IDC_BROWSE);
    m_desktop.Click(3500, IDC_BROWSE);
    RunProgram();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "start: Kelvara " KELVARA_EXPECTED_VERSION
                  "; folder \"C:\\Old\\\" stored; executable \"ProTools.exe\" stored; "
                  "delay 0 default; maximize 0 default",
                  "resolved: not found \"C:\\Old\\ProTools.exe\"; prompt shown",
                  "edition: Pro Tools LE", "browse: cancelled",
                  "browse: refused \"C:\\PT\\notes.txt\"", "browse: \"C:\\PT\\ProTools.exe\"",
                  // The program chosen is the other edition: it is the one started.
                  "edition: Pro Tools", "shell: \"C:\\PT\\ProTools.exe\" result 42 started",
                  "window: found after 1.0 s", "exit: handed over; total 7.5 s"}));
}

TEST_F(LaunchLogRun, OtherEditionBesideTheStoredOne) {
    StoreDefaults(0);
    InstallProTools(kProToolsLe, 500, "ProToolsMainWndClass");
    RunProgram();
    EXPECT_EQ(Line("resolved"),
              std::string("resolved: other edition beside it \"") + kProToolsLe + "\"");
}

// How runs that Kelvara ends at once, or the user ends, are recorded.
struct EndingCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> arrange;
    std::vector<std::string> after; // the lines after the start line
};

class LaunchLogEnding : public LaunchLogRun, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(LaunchLogEnding, LeavesTheLinesOfItsEnd) {
    StoreDefaults(0);
    GetParam().arrange(m_desktop);
    RunProgram();
    std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 15), "start: Kelvara ");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchLogEnding,
    ::testing::Values(
        EndingCase{"another launcher",
                   [](platform::sim::Desktop& d) { d.heldLocks.insert("Local\\Kelvara.Launcher"); },
                   {"another-launcher: another launcher is running; brought it to the front",
                    "exit: another launcher running; total 0.0 s"}},
        EndingCase{"Pro Tools running",
                   [](platform::sim::Desktop& d) { d.AddWindow("DigiAppWndClass"); },
                   {"pro-tools-running: Pro Tools is already running; refusal shown",
                    "exit: Pro Tools already running; total 0.0 s"}},
        EndingCase{"Escape at the prompt",
                   [](platform::sim::Desktop& d) { d.PressKey(2000, platform::sim::kVkEscape); },
                   {std::string("resolved: not found \"") + kProTools + "\"; prompt shown",
                    "exit: cancelled at the prompt; total 2.0 s"}},
        EndingCase{"Escape while polling",
                   [](platform::sim::Desktop& d) {
                       d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                       d.PressKey(4200, platform::sim::kVkEscape);
                   },
                   {kResolvedFound, kShellStarted, "exit: closed by the user; total 4.2 s"}},
        EndingCase{"shell refuses",
                   [](platform::sim::Desktop& d) {
                       d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                       d.shellResults[platform::sim::Lower(kProTools)] = 5;
                   },
                   {kResolvedFound,
                    std::string("shell: \"") + kProTools +
                        "\" result 5 The operating system denied access to the specified file.",
                    "exit: start refused; total 0.0 s"}}),
    [](const ::testing::TestParamInfo<EndingCase>& info) {
        return CaseName(info.index, info.param.name);
    });

// Every answer of the shell is recorded with its code and, for a refusal, the text the user saw.
struct ShellCase {
    std::intptr_t result;
    const char* words;
};

class LaunchLogShell : public LaunchLogRun, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(LaunchLogShell, RecordsTheResultAndItsText) {
    StoreDefaults(0);
    InstallProTools(kProTools, 500);
    m_desktop.shellResults[platform::sim::Lower(kProTools)] = GetParam().result;
    RunProgram();
    EXPECT_EQ(Line("shell"), std::string("shell: \"") + kProTools + "\" result " +
                                 std::to_string(GetParam().result) + " " + GetParam().words);
    EXPECT_EQ(Line("exit").substr(0, 19),
              GetParam().result > 32 ? "exit: handed over; " : "exit: start refused");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchLogShell,
    ::testing::Values(ShellCase{0, "The operating system is out of memory or resources."},
                      ShellCase{2, "The specified file was not found."},
                      ShellCase{3, "The specified path was not found."},
                      ShellCase{5, "The operating system denied access to the specified file."},
                      ShellCase{26, "A sharing violation occurred."},
                      ShellCase{31, "An error 31 occured."}, ShellCase{32, "An error 32 occured."},
                      ShellCase{33, "started"}, ShellCase{42, "started"}));

TEST_F(LaunchLogRun, ProToolsEndingBeforeItsWindowIsRecordedOnceAndPollingGoesOn) {
    StoreDefaults(0);
    m_desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
    m_desktop.programEnds[platform::sim::Lower(kProTools)] = {1500, 3221225477u};
    m_desktop.PressKey(6500, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "start: Kelvara " KELVARA_EXPECTED_VERSION
                           "; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" stored; "
                           "executable \"ProTools.exe\" stored; delay 0 stored; maximize 0 stored",
                           kResolvedFound, kShellStarted,
                           // Ended at 1.51 s; the poll at 2.01 s notices.
                           "process-ended: Pro Tools ended before its window appeared, exit code "
                           "3221225477",
                           "exit: closed by the user; total 6.5 s"}));
    // The caption still counted after the end: the polling went on, as without a log.
    const auto& captions = Dialog().captions;
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back().at, 6010);
}

TEST_F(LaunchLogRun, AProToolsThatKeepsRunningLeavesNoEndLine) {
    StoreDefaults(0);
    InstallProTools(kProTools, 4500);
    RunProgram();
    EXPECT_EQ(Line("process-ended"), "<none>");
    EXPECT_EQ(Line("window"), "window: found after 5.0 s");
}

// Each way the placement can go, in its own words.
struct PlacementCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> arrange;
    const char* line;
};

class LaunchLogPlacement : public LaunchLogRun,
                           public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(LaunchLogPlacement, SaysWhetherAndWhy) {
    StoreDefaults(1);
    GetParam().arrange(m_desktop);
    if (!m_desktop.File(kProTools))
        InstallProTools(kProTools, 500);
    RunProgram();
    EXPECT_EQ(Line("placement"), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchLogPlacement,
    ::testing::Values(
        PlacementCase{"applied",
                      [](platform::sim::Desktop& d) { d.AddFile(kPlacementFile, Placement()); },
                      "placement: applied 120,100-900,640"},
        PlacementCase{"no file", [](platform::sim::Desktop&) {}, "placement: not applied: no file"},
        PlacementCase{"too short",
                      [](platform::sim::Desktop& d) {
                          std::vector<std::uint8_t> bytes = Placement();
                          bytes.resize(43);
                          d.AddFile(kPlacementFile, bytes);
                      },
                      "placement: not applied: too short"},
        PlacementCase{"read error",
                      [](platform::sim::Desktop& d) {
                          d.AddFile(kPlacementFile, Placement());
                          d.File(kPlacementFile)->readError = true;
                      },
                      "placement: not applied: read error 30"},
        PlacementCase{"held without sharing",
                      [](platform::sim::Desktop& d) {
                          d.AddFile(kPlacementFile, Placement());
                          d.File(kPlacementFile)->locked = true;
                      },
                      "placement: not applied: open error 32"},
        PlacementCase{
            "window gone",
            [](platform::sim::Desktop& d) {
                d.AddFile(kPlacementFile, Placement());
                d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500, 2000}};
            },
            "placement: not applied: no window"},
        PlacementCase{"refused",
                      [](platform::sim::Desktop& d) {
                          d.AddFile(kPlacementFile, Placement());
                          d.failOnCall[platform::sim::Op::kSetPlacement] = 1;
                      },
                      "placement: not applied: refused by the system"}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return CaseName(info.index, info.param.name);
    });

TEST_F(LaunchLogRun, StartLineMarksEachSettingsOrigin) {
    StoreLocation("C:\\Elsewhere\\", nullptr);
    m_desktop.SetString(kSection, "Program Delay", "5"); // the wrong type
    m_desktop.SetDword(kSection, "Maximize", 1);
    m_desktop.refuseRead.insert("program folder");
    InstallProTools(kProTools, 500);
    RunProgram();
    EXPECT_EQ(Line("start"), "start: Kelvara " KELVARA_EXPECTED_VERSION
                             "; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" unreadable; "
                             "executable \"ProTools.exe\" default; delay 0 unusable; "
                             "maximize 1 stored");
}

TEST_F(LaunchLogRun, StartLineTellsAValueTheAdministratorsPolicySets) {
    m_desktop.SetDword(kSection, "Program Delay", 0);
    m_desktop.SetMachineDword("Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location",
                              "Program Delay", 3);
    InstallProTools(kProTools, 500);
    RunProgram();
    EXPECT_EQ(Line("start"), "start: Kelvara " KELVARA_EXPECTED_VERSION
                             "; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" default; "
                             "executable \"ProTools.exe\" default; delay 3 policy; "
                             "maximize 0 default");
}

TEST_F(LaunchLogRun, ARenamedLauncherKeepsItsOwnLog) {
    m_desktop.modulePath = "C:\\Tools\\Studio.exe";
    InstallProTools(kProTools, 500);
    RunProgram();
    EXPECT_EQ(FileText(kLogPath), "<no file>");
    std::vector<std::string> lines = Lines("C:\\Users\\Studio\\AppData\\Local\\Studio\\launch.log");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().substr(0, 15 + sizeof KELVARA_EXPECTED_VERSION),
              "start: Kelvara " KELVARA_EXPECTED_VERSION ";");
}

TEST_F(LaunchLogRun, AppendsAfterEarlierRuns) {
    const std::string earlier = "2026-12-14 08:00:00.000 [77] exit: handed over; total 4.0 s\r\n";
    m_desktop.AddFile(kLogPath, platform::sim::Bytes(earlier));
    InstallProTools(kProTools, 500);
    RunProgram();
    std::string text = FileText(kLogPath);
    EXPECT_EQ(text.substr(0, earlier.size()), earlier);
    EXPECT_EQ(text.substr(earlier.size(), 31), "2026-12-15 09:00:00.000 [4242] ");
    EXPECT_EQ(FileText(kOldLogPath), "<no file>");
}

// At a start, a log above 256 KiB becomes launch.log.1, replacing an older one; at the limit it
// stays.
struct RotationCase {
    std::size_t size;
    bool rotated;
};

class LaunchLogRotation : public LaunchLogRun,
                          public ::testing::WithParamInterface<RotationCase> {};

TEST_P(LaunchLogRotation, MovesTheOldLogAsideOnlyPastTheLimit) {
    std::string old(GetParam().size, 'x');
    m_desktop.AddFile(kLogPath, platform::sim::Bytes(old));
    m_desktop.AddFile(kOldLogPath, platform::sim::Bytes("older"));
    InstallProTools(kProTools, 500);
    RunProgram();
    std::string text = FileText(kLogPath);
    if (GetParam().rotated) {
        EXPECT_EQ(FileText(kOldLogPath), old);
        EXPECT_EQ(text.substr(0, 31), "2026-12-15 09:00:00.000 [4242] ");
    } else {
        EXPECT_EQ(FileText(kOldLogPath), "older");
        EXPECT_EQ(text.substr(0, old.size()), old);
    }
    EXPECT_GT(Lines().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Table, LaunchLogRotation,
                         ::testing::Values(RotationCase{262144, false}, RotationCase{262145, true},
                                           RotationCase{1000000, true}));

TEST_F(LaunchLogRun, CreatesItsFolderInTheUsersDataFolder) {
    InstallProTools(kProTools, 500);
    RunProgram();
    platform::sim::SimFile* folder = m_desktop.File("C:\\Users\\Studio\\AppData\\Local\\Kelvara");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->folder);
    EXPECT_FALSE(Lines().empty());
}

} // namespace
