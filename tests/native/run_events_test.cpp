// The events whole runs report to the Application log: which, in which order, at which level,
// with which insertion strings; that none is reported before the shell is asked to start Pro
// Tools; that KelvaraConfig's reading of the launch log names the same numbers; and that the
// message table compiled into Kelvara.exe has a sentence for each, with the strings it is given.
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "event_log/event_ids.h"
#include "event_log/logged_events.h"
#include "launch_log/log_line.h"
#include "tests/native/case_name.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;
using platform::EventLevel;

constexpr const char kLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";
constexpr const char kKey[] =
    "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kPolicyKey[] =
    "HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";

std::vector<std::uint8_t> Placement(std::size_t size = 44) {
    PlacementRecord record{44, 0, 1, 0, 0, 0, 0, 120, 100, 900, 640};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

// One event as a test writes it: "<id> <E|W|I> string|string|...".
std::string Show(const platform::sim::LoggedEvent& event) {
    const char* level = event.level == EventLevel::kError     ? "E"
                        : event.level == EventLevel::kWarning ? "W"
                                                              : "I";
    std::string text = std::to_string(event.id) + " " + level;
    for (std::size_t i = 0; i < event.strings.size(); ++i)
        text += (i ? "|" : " ") + event.strings[i];
    return text;
}

class RunEventsRun : public LauncherRun {
protected:
    RunEventsRun() { m_desktop.deadline = 60 * 1000; }

    void StoreDefaults(unsigned maximize, unsigned delay = 0) {
        StoreLocation(kDefaultFolder, "ProTools.exe");
        m_desktop.SetDword(kSection, "Program Delay", delay);
        m_desktop.SetDword(kSection, "Maximize", maximize);
    }

    std::vector<std::string> Events() {
        std::vector<std::string> shown;
        for (const platform::sim::LoggedEvent& event : m_desktop.events) {
            EXPECT_EQ(event.source, "Kelvara");
            shown.push_back(Show(event));
        }
        return shown;
    }

    // The numbers KelvaraConfig names for this run, from its launch log.
    std::string NumbersFromTheLog() {
        platform::sim::SimFile* file = m_desktop.File(kLogPath);
        if (!file)
            return "<no log>";
        std::string text(file->bytes.begin(), file->bytes.end());
        LoggedRunEvents logged;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            LogLine parsed;
            if (ParseLogLine(line.data(), line.size(), &parsed))
                logged.Take(parsed);
        }
        return logged.Numbers().GetString();
    }

    // The numbers the run reported, but the wrong-typed policy's, which the log cannot show.
    std::string ReportedNumbers() {
        std::string numbers;
        for (const platform::sim::LoggedEvent& event : m_desktop.events) {
            if (event.id != static_cast<std::uint32_t>(RunEvent::kPolicyIgnored))
                numbers += (numbers.empty() ? "" : " ") + std::to_string(event.id);
        }
        return numbers;
    }
};

struct RunCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> arrange;
    std::vector<std::string> events;
};

class RunEventsOfWholeRuns : public RunEventsRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunEventsOfWholeRuns, ReportsTheOutcomeAndWhatWentWrong) {
    StoreDefaults(1);
    GetParam().arrange(m_desktop);
    RunProgram();
    EXPECT_EQ(Events(), GetParam().events);
    // Nothing reached the event log before the shell was asked to start Pro Tools.
    for (const platform::sim::ShellCall& call : m_desktop.shellCalls)
        EXPECT_EQ(call.eventLogCallsBefore, 0) << "an event was reported before the shell's start";
    EXPECT_EQ(m_desktop.openEventSources, 0);
    EXPECT_EQ(NumbersFromTheLog(), ReportedNumbers()) << "KelvaraConfig would name other events";
}

const std::string kPath = kProTools;

INSTANTIATE_TEST_SUITE_P(
    Table, RunEventsOfWholeRuns,
    ::testing::Values(
        RunCase{"poll and place",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 2500}};
                },
                {"3001 I " + kPath + "|3.0|applied, 120,100 to 900,640"}},
        RunCase{"countdown, Maximize off",
                [](platform::sim::Desktop& d) {
                    d.SetDword(kSection, "Maximize", 0);
                    d.SetDword(kSection, "Program Delay", 2);
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"3002 I " + kPath + "|3.0|not asked for (Maximize is off)"}},
        RunCase{"placement file too short",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kPlacementFile, Placement(43));
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"2001 W the placement file is too short|C:\\ProToolsScrn.grb|0",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"no placement file",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"2001 W there is no placement file|C:\\ProToolsScrn.grb|2",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"placement refused, then the user closes after a read error",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kPlacementFile, Placement());
                    d.File(kPlacementFile)->readError = true;
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                    d.PressKey(9000, platform::sim::kVkEscape);
                },
                {"2001 W the placement file could not be read|C:\\ProToolsScrn.grb|30",
                 "3004 I " + kPath + "|9.0"}},
        RunCase{
            "the shell refuses",
            [](platform::sim::Desktop& d) {
                d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                d.shellResults[platform::sim::Lower(kProTools)] = 5;
            },
            {"1001 E " + kPath + "|5|The operating system denied access to the specified file."}},
        RunCase{"Pro Tools ends early, starts again and is handed over",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programEnds[platform::sim::Lower(kProTools)] = {1500, 3221225477u};
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 4500}};
                },
                {"1002 E " + kPath + "|3221225477|2.0",
                 "3001 I " + kPath + "|5.0|applied, 120,100 to 900,640"}},
        RunCase{"placement refused by the system",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                    d.failOnCall[platform::sim::Op::kSetPlacement] = 1;
                },
                {"2001 W the system refused to place the window|C:\\ProToolsScrn.grb|0",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"a hiding placement, applied as a normal window",
                [](platform::sim::Desktop& d) {
                    std::vector<std::uint8_t> bytes = Placement();
                    bytes[8] = 0; // SW_HIDE
                    d.AddFile(kPlacementFile, bytes);
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"3001 I " + kPath +
                 "|1.0|applied, 120,100 to 900,640, as a normal window: its show command SW_HIDE "
                 "(0) would hide Pro Tools"}},
        RunCase{"a folder in the placement file's place",
                [](platform::sim::Desktop& d) {
                    d.AddFolder(kPlacementFile);
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"2001 W a folder, not a placement file, has its name; an administrator (or the "
                 "user who made it) must remove that folder before the placement can be "
                 "captured|C:\\ProToolsScrn.grb|5",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"Pro Tools' window gone before the placement",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500, 2000}};
                },
                {"2001 W Pro Tools had no main window to place|C:\\ProToolsScrn.grb|0",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"a policy that stands: no warning",
                [](platform::sim::Desktop& d) {
                    d.SetMachineDword("Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools "
                                      "Location",
                                      "Program Delay", 2);
                    d.SetDword(kSection, "Maximize", 0);
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"3002 I " + kPath + "|3.0|not asked for (Maximize is off)"}},
        RunCase{"Escape while polling",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.PressKey(4200, platform::sim::kVkEscape);
                },
                {"3004 I " + kPath + "|4.2"}},
        RunCase{"the prompt left unanswered",
                [](platform::sim::Desktop& d) { d.PressKey(2000, platform::sim::kVkEscape); },
                {"3005 I " + kPath}},
        RunCase{"Pro Tools already running",
                [](platform::sim::Desktop& d) { d.AddWindow("DigiAppWndClass"); },
                {"3003 I ProTools.exe"}},
        RunCase{"another launcher",
                [](platform::sim::Desktop& d) { d.heldLocks.insert("Local\\Kelvara.Launcher"); },
                {"3006 I"}},
        RunCase{"unusable values, and a policy of the wrong type",
                [](platform::sim::Desktop& d) {
                    d.SetString(kSection, "Program Delay", "5");
                    d.SetString(kSection, "Maximize", "1");
                    d.SetMachineString("Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools "
                                       "Location",
                                       "Program Delay", "3");
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {std::string("2002 W Program Delay|") + kKey + "|0",
                 std::string("2002 W Maximize|") + kKey + "|0",
                 std::string("2003 W Program Delay|") + kPolicyKey,
                 "3001 I " + kPath + "|1.0|not asked for (Maximize is off)"}},
        RunCase{"settings unreadable",
                [](platform::sim::Desktop& d) {
                    d.refuseRead.insert("program folder");
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                    d.AddFile(kPlacementFile, Placement());
                },
                {std::string("1003 E ") + kKey + "|Program Folder",
                 "3001 I " + kPath + "|1.0|applied, 120,100 to 900,640"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        return CaseName(info.index, info.param.name);
    });

// Every answer of the shell: a refusal is error 1001 with its code and the text the user saw, and
// the run's only event; a start goes on to the hand-over.
struct ShellCase {
    std::intptr_t result;
    const char* event;
};

class RunEventsOfShellResults : public RunEventsRun,
                                public ::testing::WithParamInterface<ShellCase> {};

TEST_P(RunEventsOfShellResults, AreTheRunsOutcome) {
    StoreDefaults(0);
    InstallProTools(kProTools, 500);
    m_desktop.shellResults[platform::sim::Lower(kProTools)] = GetParam().result;
    RunProgram();
    EXPECT_EQ(Events(), std::vector<std::string>{GetParam().event});
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunEventsOfShellResults,
    ::testing::Values(
        ShellCase{0,
                  "1001 E C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe|0|The operating "
                  "system is out of memory or resources."},
        ShellCase{2,
                  "1001 E C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe|2|The specified "
                  "file was not found."},
        ShellCase{26, "1001 E C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe|26|A sharing "
                      "violation occurred."},
        ShellCase{32,
                  "1001 E C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe|32|An error 32 "
                  "occured."},
        ShellCase{33, "3001 I C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe|1.0|not asked "
                      "for (Maximize is off)"}));

TEST_F(RunEventsRun, TheDialogSaysProToolsEndedAndTheCaptionKeepsCounting) {
    StoreDefaults(0);
    m_desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
    m_desktop.programEnds[platform::sim::Lower(kProTools)] = {1500, 3221225477u};
    m_desktop.PressKey(6500, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(Text(IDC_MESSAGE), "\nPro Tools closed before its window appeared (exit code "
                                 "3221225477 (0xC0000005))\n\nKelvara keeps waiting for it. Hit "
                                 "ESCAPE to quit");
    // Counted on after the end was noticed at 2.01 s, up to the last tick before Escape.
    const auto& captions = Dialog().captions;
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back().at, 6010);
    EXPECT_EQ(captions.back().text, "Kelvara - 6");
}

TEST_F(RunEventsRun, ARenamedLauncherReportsUnderItsOwnName) {
    m_desktop.modulePath = "C:\\Tools\\Studio.exe";
    StoreLocation(kDefaultFolder, "ProTools.exe");
    InstallProTools(kProTools, 500);
    RunProgram();
    ASSERT_EQ(m_desktop.events.size(), 1u);
    EXPECT_EQ(m_desktop.events[0].source, "Studio");
    EXPECT_EQ(m_desktop.events[0].id, 3001u);
}

// The message table's source: each event has its sentence, which uses exactly the insertion
// strings the program passes, and no sentence is left without an event.
TEST(RunEventsTable, EachEventHasItsSentenceWithItsStrings) {
    std::ifstream file(KELVARA_SOURCE_DIR "/res/kelvara_events.mc");
    ASSERT_TRUE(file) << "res/kelvara_events.mc not found";
    std::stringstream whole;
    whole << file.rdbuf();
    std::string text = whole.str();
    static const std::regex kMessage(
        R"(MessageId=(\d+)\r?\nLanguage=English\r?\n([\s\S]*?)\r?\n\.)");
    std::set<std::uint32_t> seen;
    for (std::sregex_iterator it(text.begin(), text.end(), kMessage), end; it != end; ++it) {
        std::uint32_t id = static_cast<std::uint32_t>(std::stoul((*it)[1]));
        std::string sentence = (*it)[2];
        const RunEventInfo* info = FindRunEvent(id);
        ASSERT_NE(info, nullptr) << "a sentence for " << id << ", which the program never reports";
        seen.insert(id);
        std::size_t highest = 0;
        static const std::regex kInsert(R"(%(\d))");
        for (std::sregex_iterator at(sentence.begin(), sentence.end(), kInsert), stop; at != stop;
             ++at)
            highest = std::max<std::size_t>(highest, std::stoul((*at)[1]));
        EXPECT_EQ(highest, info->strings) << id << ": " << sentence;
        // The level is the thousands: 1xxx errors, 2xxx warnings, 3xxx information.
        EXPECT_EQ(static_cast<int>(info->level), static_cast<int>(id / 1000) - 1) << id;
    }
    EXPECT_EQ(seen.size(), kRunEventCount) << "an event without a sentence";
}

} // namespace
