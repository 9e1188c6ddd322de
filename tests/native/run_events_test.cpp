// The events whole runs report to the Application log: which, in which order, at which level,
// with which insertion strings; that none is reported before the shell is asked to start Pro
// Tools; that KelvaraConfig's reading of the launch log names the same numbers; and that the
// message table compiled into Kelvara.exe has a sentence for each, with the strings it is given.
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "config/config_app.h"
#include "event_log/event_ids.h"
#include "tests/native/case_name.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;
using platform::EventLevel;

// Spelled with its hive because events name a key in full; only expected strings use it. The runs
// store values under kSection, which goes to the simulated desktop without a hive.
constexpr const char kKey[] =
    "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
// The policy key as event 2003 names it. Writing a policy into the simulated machine takes the
// path without the hive, as kPolicySection has it.
constexpr const char kPolicyKey[] =
    "HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";

// The first size bytes of a well-formed 44-byte record: its own length first, show command 1 at
// byte 8, and the rectangle 120,100 to 900,640 in the last sixteen bytes. size may be cut, as 43
// is for the file that is one byte short, but must not exceed the record, since the bytes are
// copied straight out of it.
std::vector<std::uint8_t> Placement(std::size_t size = 44) {
    PlacementRecord record{44, 0, 1, 0, 0, 0, 0, 120, 100, 900, 640};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

// One event as a test writes it: "<id> <E|W|I> string|string|...".
std::string Show(const platform::sim::LoggedEvent& event) {
    // Whatever is neither an error nor a warning is shown as "I".
    const char* level = event.level == EventLevel::kError     ? "E"
                        : event.level == EventLevel::kWarning ? "W"
                                                              : "I";
    // The first string follows a space and the later ones a bar, so an event without strings ends
    // at its level with no trailing blank: "3006 I".
    std::string text = std::to_string(event.id) + " " + level;
    for (std::size_t i = 0; i < event.strings.size(); ++i)
        text += (i ? "|" : " ") + event.strings[i];
    return text;
}

// Base of the event tests: it stores settings, runs the launcher on the simulated desktop, and
// then compares the events the desktop logged with what KelvaraConfig makes of the launch log of
// that same run.
class RunEventsRun : public LauncherRun {
protected:
    // The simulated clock counts milliseconds, so this is one minute, well past the latest key
    // press scripted here (9000).
    RunEventsRun() { m_desktop.deadline = 60 * 1000; }

    // Stores all four values with their right types, so a run reports no settings warning unless a
    // case spoils one. Call it before a case's own arrangement, which then replaces single values.
    void StoreDefaults(unsigned maximize, unsigned delay = 0) {
        StoreLocation(kDefaultFolder, "ProTools.exe");
        m_desktop.SetDword(kSection, "Program Delay", delay);
        m_desktop.SetDword(kSection, "Maximize", maximize);
    }

    // The reported events in order, in the form Show gives. It also expects the source Kelvara on
    // each, so a run under another launcher name has to read m_desktop.events itself. The check is
    // an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    std::vector<std::string> Events() {
        std::vector<std::string> shown;
        for (const platform::sim::LoggedEvent& event : m_desktop.events) {
            EXPECT_EQ(event.source, "Kelvara");
            shown.push_back(Show(event));
        }
        return shown;
    }

    // The events line `KelvaraConfig log` prints under this run's summary, read from the launch
    // log the run left, without its two spaces in front; "<no events line>" when it has none.
    std::string EventsLineOfKelvaraConfig() {
        // The desktop has one module path, that of the running program. It becomes the tool's
        // while CConfigApp runs and is put back afterwards, so that the desktop is the launcher's
        // again for whatever the test does next.
        std::string launcher = m_desktop.modulePath;
        m_desktop.modulePath = "C:\\Program Files\\Kelvara\\KelvaraConfig.exe";
        // Emptied first, so that the text searched below is this call's output alone.
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        const char* words[] = {"log"};
        CConfigApp app(1, words);
        EXPECT_EQ(app.Run(), 0) << m_desktop.consoleError;
        m_desktop.modulePath = launcher;
        const std::string& out = m_desktop.consoleOutput;
        // The newline in front ties the match to the start of a line, so the same words inside
        // another line are not taken.
        std::size_t at = out.find("\n  events: ");
        if (at == std::string::npos)
            return "<no events line>";
        // Skips the newline and the two spaces but keeps "events: ". If no newline follows, the
        // length computed below is larger than what is left, and substr stops at the end of the
        // text.
        at += 3;
        return out.substr(at, out.find('\n', at) - at);
    }

    // The numbers KelvaraConfig names for this run, from its launch log: "2002 3001".
    std::string NumbersFromTheLog() {
        // Reduces the tool's line to its numbers, in the order printed: "events: 1001 (the shell
        // refused the start) in the Application log, source Kelvara" becomes "1001".
        std::string line = EventsLineOfKelvaraConfig();
        std::string numbers;
        // An event number is told from other digits by the space and opening parenthesis after it,
        // where its description begins.
        static const std::regex kNamed(R"((\d+) \()");
        for (std::sregex_iterator it(line.begin(), line.end(), kNamed), end; it != end; ++it)
            numbers += (numbers.empty() ? "" : " ") + (*it)[1].str();
        // No numbers is a valid answer only when the tool says outright that there were none. Any
        // other line comes back as "<unread: ...>", so that a changed wording, or a missing line,
        // cannot pass for a run that reported nothing.
        if (numbers.empty() && line != "events: none in the Application log")
            return "<unread: " + line + ">";
        return numbers;
    }

    // The numbers the run reported, but the wrong-typed policy's, which the log cannot show.
    std::string ReportedNumbers() {
        // Built in the same form as NumbersFromTheLog, so the two compare as plain strings, order
        // and repeats included. Events 2002, 2002, 2003 and 3001 give "2002 2002 3001".
        std::string numbers;
        for (const platform::sim::LoggedEvent& event : m_desktop.events) {
            if (event.id != static_cast<std::uint32_t>(RunEvent::kPolicyIgnored))
                numbers += (numbers.empty() ? "" : " ") + std::to_string(event.id);
        }
        return numbers;
    }
};

// One whole run: what is changed on the simulated machine, and everything the launcher must then
// report.
struct RunCase {
    // Free words; CaseName turns them into the test's name together with the index.
    const char* name;
    // Called after StoreDefaults(1) and before the run, so it may overwrite stored values, add
    // files and windows, or script keys.
    std::function<void(platform::sim::Desktop&)> arrange;
    // The complete list in Show's form. An extra event, a missing one or another order fails the
    // case.
    std::vector<std::string> events;
};

// Takes its parameter through WithParamInterface rather than TestWithParam, because the base is
// already a gtest fixture and a second Test base would clash. Both the Table and the Edges cases
// run through it.
class RunEventsOfWholeRuns : public RunEventsRun, public ::testing::WithParamInterface<RunCase> {};

// Maximize starts as 1 and the delay as 0, so a case that changes neither polls for Pro Tools'
// window and then places it. The tool's reading is checked last, because it runs a second program
// on the same desktop.
TEST_P(RunEventsOfWholeRuns, ReportsTheOutcomeAndWhatWentWrong) {
    StoreDefaults(1);
    GetParam().arrange(m_desktop);
    RunProgram();
    EXPECT_EQ(Events(), GetParam().events);
    // Nothing reached the event log before the shell was asked to start Pro Tools.
    for (const platform::sim::ShellCall& call : m_desktop.shellCalls)
        EXPECT_EQ(call.eventLogCallsBefore, 0) << "an event was reported before the shell's start";
    // Checked before KelvaraConfig runs on this desktop, so the count speaks for the launcher
    // alone: each event source it opened has been closed again.
    EXPECT_EQ(m_desktop.openEventSources, 0);
    EXPECT_EQ(NumbersFromTheLog(), ReportedNumbers()) << "KelvaraConfig would name other events";
}

// A std::string rather than a literal, so that the expected lines can be joined with +, which two
// literals do not allow.
const std::string kPath = kProTools;

// The times in the expected events follow from polling once a second after the shell's start: a
// window that appears after 500 ms is found at 1.0, one after 2500 ms at 3.0, one after 4500 ms at
// 5.0.
INSTANTIATE_TEST_SUITE_P(
    Table, RunEventsOfWholeRuns,
    ::testing::Values(
        RunCase{"poll and place",
                [](platform::sim::Desktop& d) {
                    // With delay 0 the launcher polls: the window appears at 2500 ms and is found
                    // by the poll at 3 s, hence "3.0". The rectangle in the event is the one
                    // Placement wrote.
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 2500}};
                },
                {"3001 I " + kPath + "|3.0|applied, 120,100 to 900,640"}},
        RunCase{"countdown, Maximize off",
                [](platform::sim::Desktop& d) {
                    // These replace the 1 and 0 that StoreDefaults stored. A delay of 2 counts 2,
                    // 1, 0 and ends at 3.0 s although the window is there after 500 ms, and the
                    // outcome is 3002 instead of the polled 3001.
                    d.SetDword(kSection, "Maximize", 0);
                    d.SetDword(kSection, "Program Delay", 2);
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"3002 I " + kPath + "|3.0|not asked for (Maximize is off)"}},
        RunCase{"placement file too short",
                [](platform::sim::Desktop& d) {
                    // One byte less than a whole record. No system call failed, so the warning's
                    // last string is 0, and the hand-over is still reported and points to the
                    // warning.
                    d.AddFile(kPlacementFile, Placement(43));
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"2001 W the placement file is too short|C:\\ProToolsScrn.grb|0",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"no placement file",
                [](platform::sim::Desktop& d) {
                    // No placement file is added while Maximize stays 1. The 2 in the warning is
                    // Windows' code for a file not found.
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"2001 W there is no placement file|C:\\ProToolsScrn.grb|2",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"placement refused, then the user closes after a read error",
                [](platform::sim::Desktop& d) {
                    // The file is there with a whole record, but reading it fails; 30 is Windows'
                    // code for a read fault. The run then stays up until Escape, so it ends with
                    // 3004 and not with a hand-over. Escape at 9000 ms is 8.99 s after the shell's
                    // start, reported as 9.0.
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
                // Results are looked up by the path in lower case. 5 is within the shell's
                // refusals, and the event carries the path, the number and the text for it.
                d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                d.shellResults[platform::sim::Lower(kProTools)] = 5;
            },
            {"1001 E " + kPath + "|5|The operating system denied access to the specified file."}},
        RunCase{"Pro Tools ends early, starts again and is handed over",
                [](platform::sim::Desktop& d) {
                    // The process ends after 1.5 s, which the poll at 2 s notices, and the run
                    // goes on waiting. The window that appears at 4.5 s is found at 5.0, so one
                    // run reports an error and then a successful hand-over.
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programEnds[platform::sim::Lower(kProTools)] = {1500, 3221225477u};
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 4500}};
                },
                {"1002 E " + kPath + "|3221225477|2.0",
                 "3001 I " + kPath + "|5.0|applied, 120,100 to 900,640"}},
        RunCase{"placement refused by the system",
                [](platform::sim::Desktop& d) {
                    // File and record are good here; only the first call that sets the placement
                    // fails. The warning therefore gives the system's refusal as the reason, and
                    // the hand-over still follows.
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                    d.failOnCall[platform::sim::Op::kSetPlacement] = 1;
                },
                {"2001 W the system refused to place the window|C:\\ProToolsScrn.grb|0",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"a hiding placement, applied as a normal window",
                [](platform::sim::Desktop& d) {
                    // Byte 8 is the lowest byte of the show command, which Placement set to 1, so
                    // clearing this one byte makes the whole field 0. The rectangle is still
                    // applied.
                    std::vector<std::uint8_t> bytes = Placement();
                    bytes[8] = 0; // SW_HIDE
                    d.AddFile(kPlacementFile, bytes);
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                },
                {"3001 I " + kPath +
                 "|1.0|applied, 120,100 to 900,640, as a normal window: its show command SW_HIDE "
                 "(0) would hide Pro Tools"}},
        // Another tool's record off the screen: brought onto it, with a warning that says where
        // from and where to, and KelvaraConfig names that warning from the log.
        RunCase{
            "a record off the screen, brought onto it",
            [](platform::sim::Desktop& d) {
                // The rectangle is 640 by 480 and lies wholly beyond a 1920x1080 screen. It keeps
                // its size and is moved to 1280,560: 1920 - 640 = 1280 across, and 1040 - 480 =
                // 560 down, its lower edge ending 40 above the screen's.
                std::vector<std::uint8_t> bytes = Placement();
                const int rect[] = {3000, 3000, 3640, 3480};
                // Writes the four numbers over the record's last sixteen bytes, lowest byte first
                // as the record stores them. 3000 is 0x0BB8, so the first field becomes B8 0B 00
                // 00 at bytes 28 to 31. The cast to unsigned keeps the shift independent of the
                // sign.
                for (std::size_t i = 0; i < 4; ++i)
                    for (std::size_t b = 0; b < 4; ++b)
                        bytes[28 + 4 * i + b] =
                            static_cast<std::uint8_t>(static_cast<unsigned>(rect[i]) >> (8 * b));
                d.AddFile(kPlacementFile, bytes);
                d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
            },
            {"2004 W a desktop not kept with the record|1 monitor, 1920x1080|on monitor 1 "
             "(1920x1080, primary), since it was off screen at 3000,3000-3640,3480",
             "3001 I " + kPath +
                 "|1.0|applied, 1280,560 to 1920,1040, the file's record, with no desktop kept"}},
        RunCase{"a folder in the placement file's place",
                [](platform::sim::Desktop& d) {
                    // The path exists but cannot be opened as a file. The warning has its own
                    // sentence for this and the code 5, access denied, so the user learns that the
                    // folder has to go first.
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
                    // The third number takes the window away again: it is found at 1.0 s but is
                    // gone when the placement is to be applied. The file is good, so the missing
                    // window is the only reason the warning can give.
                    d.AddFile(kPlacementFile, Placement());
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500, 2000}};
                },
                {"2001 W Pro Tools had no main window to place|C:\\ProToolsScrn.grb|0",
                 "3001 I " + kPath + "|1.0|not applied (see event 2001)"}},
        RunCase{"a policy that stands: no warning",
                [](platform::sim::Desktop& d) {
                    // The policy has the right type, so it wins over the stored delay of 0 without
                    // a warning. Its 2 shows in the outcome: 3002 after 3.0 s, as for a user's own
                    // delay of 2.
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
                    // The program has no window entry, so polling never finds one and only Escape
                    // ends the run. 4200 ms is 4.19 s after the shell's start, shown as 4.2.
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.PressKey(4200, platform::sim::kVkEscape);
                },
                {"3004 I " + kPath + "|4.2"}},
        // Counted from the shell's start, 10 ms after Kelvara's (its start timer), not from
        // Kelvara's own: Escape at 4.05 s is 4.04 s after Pro Tools' start.
        RunCase{"Escape on the edge of a tenth",
                [](platform::sim::Desktop& d) {
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.PressKey(4050, platform::sim::kVkEscape);
                },
                {"3004 I " + kPath + "|4.0"}},
        RunCase{"the prompt left unanswered",
                [](platform::sim::Desktop& d) { d.PressKey(2000, platform::sim::kVkEscape); },
                {"3005 I " + kPath}},
        RunCase{"Pro Tools already running",
                [](platform::sim::Desktop& d) { d.AddWindow("DigiAppWndClass"); },
                {"3003 I ProTools.exe"}},
        RunCase{"another launcher",
                [](platform::sim::Desktop& d) { d.heldLocks.insert("Local\\Kelvara.Launcher"); },
                {"3006 I"}},
        RunCase{"the launcher's window cannot be made",
                [](platform::sim::Desktop& d) {
                    // Pro Tools is installed, so nothing but the missing dialog template can end
                    // this run. The event has no strings.
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.templates.erase(IDD_LAUNCHER_DIALOG);
                },
                {"1004 E"}},
        RunCase{"unusable values, and a policy of the wrong type",
                [](platform::sim::Desktop& d) {
                    // Numbers stored as text are not converted: both fall back to 0, the last
                    // string of their warnings. The run therefore polls instead of counting down
                    // from 5, and does not place the window although "1" was stored. The policy's
                    // "3" is ignored likewise, with a warning that names only the value and the
                    // key.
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
                    // The refused value is named in lower case. Only this one fails: the run goes
                    // on with the default folder, where Pro Tools is installed, and Maximize is
                    // still read as 1, so the placement is applied.
                    d.refuseRead.insert("program folder");
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
                    d.AddFile(kPlacementFile, Placement());
                },
                {std::string("1003 E ") + kKey + "|Program Folder",
                 "3001 I " + kPath + "|1.0|applied, 120,100 to 900,640"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        // gtest wants parameter names that are unique and made of letters, digits and underscores.
        // The case names have blanks and commas, so CaseName gets the index as well as the words.
        return CaseName(info.index, info.param.name);
    });

// Runs at the edges: a start made later than Kelvara's own, and as many held reports as a run's
// settings can give.
const std::string kLe = "C:\\PT\\ProToolsLE.exe";
// The same key as kPolicyKey without its hive, as SetMachineString and SetMachineDword take it.
const char kPolicySection[] = "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";

// The stored folder holds no program, so the launcher prompts. The version row is picked at 1000
// ms and Browse clicked at 1500, which starts the chosen file. Counted from that start, the end at
// 700 ms is noticed at 1.0 and the window of 2500 ms found at 3.0.
void ChosenAtThePrompt(platform::sim::Desktop& d) {
    d.SetString(kSection, "Program Folder", "C:\\Old\\");
    d.SetDword(kSection, "Maximize", 0);
    d.AddFile(kLe, platform::sim::Bytes("MZ"));
    d.programEnds[platform::sim::Lower(kLe)] = {700, 7};
    d.programs[platform::sim::Lower(kLe)] = {{"ProToolsMainWndClass", 2500}};
    // Queued before the run, because the file dialog opens only when Browse is clicked inside it.
    d.fileDialogAnswers = {{IDOK, kLe}};
    d.SelectRow(1000, IDC_VERSION, 1);
    d.Click(1500, IDC_BROWSE);
}

// Numbers where text belongs and text where numbers belong, for the user and the policy alike. All
// four settings come from their defaults, which still lead to the installed program, so the run
// ends in a normal hand-over after eight warnings: the user's four, then the policy's four.
void EverythingOfTheWrongType(platform::sim::Desktop& d) {
    d.SetDword(kSection, "Program Folder", 1);
    d.SetDword(kSection, "Program Executable", 2);
    d.SetString(kSection, "Program Delay", "5");
    d.SetString(kSection, "Maximize", "1");
    d.SetMachineDword(kPolicySection, "Program Folder", 1);
    d.SetMachineDword(kPolicySection, "Program Executable", 2);
    d.SetMachineString(kPolicySection, "Program Delay", "3");
    d.SetMachineString(kPolicySection, "Maximize", "1");
    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
}

// No user value can be read, yet one error names all four instead of one error for each. The
// Maximize of 1 stored beforehand is out of reach too, so the default 0 applies and no placement
// is asked for.
void SoftwareKeyUnreachable(platform::sim::Desktop& d) {
    d.softwareUnreachable = true;
    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
    d.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
}

// The last string of a hand-over, 3001 or 3002, when Maximize is 0.
const std::string kNotAsked = "not asked for (Maximize is off)";

// A second set of cases for the same test body, so StoreDefaults(1) runs before these arrangements
// as well.
INSTANTIATE_TEST_SUITE_P(
    Edges, RunEventsOfWholeRuns,
    ::testing::Values(
        // Started when the user chose it, 1.5 s after Kelvara: its seconds count from then.
        RunCase{"chosen at the prompt, ends early, starts again, handed over",
                ChosenAtThePrompt,
                {"1002 E " + kLe + "|7|1.0", "3001 I " + kLe + "|3.0|" + kNotAsked}},
        RunCase{"every value and every policy value of the wrong type",
                EverythingOfTheWrongType,
                {std::string("2002 W Program Folder|") + kKey + "|" + kDefaultFolder,
                 std::string("2002 W Program Executable|") + kKey + "|ProTools.exe",
                 std::string("2002 W Program Delay|") + kKey + "|0",
                 std::string("2002 W Maximize|") + kKey + "|0",
                 std::string("2003 W Program Folder|") + kPolicyKey,
                 std::string("2003 W Program Executable|") + kPolicyKey,
                 std::string("2003 W Program Delay|") + kPolicyKey,
                 std::string("2003 W Maximize|") + kPolicyKey,
                 "3001 I " + kPath + "|1.0|" + kNotAsked}},
        // Held warnings go out before whatever outcome ends the run.
        RunCase{"a value of the wrong type, then the shell refuses",
                [](platform::sim::Desktop& d) {
                    // The launcher knows of the bad value before it asks the shell, but may not
                    // report it until the shell has answered. The warning still comes ahead of the
                    // refusal that ends the run.
                    d.SetString(kSection, "Maximize", "1");
                    d.AddFile(kProTools, platform::sim::Bytes("MZ"));
                    d.shellResults[platform::sim::Lower(kProTools)] = 2;
                },
                {std::string("2002 W Maximize|") + kKey + "|0",
                 "1001 E " + kPath + "|2|The specified file was not found."}},
        RunCase{"a value of the wrong type, and Pro Tools already running",
                [](platform::sim::Desktop& d) {
                    // A main window is already on the desktop, so the outcome is 3003, which names
                    // only the executable and not its path.
                    d.SetString(kSection, "Program Delay", "1");
                    d.AddWindow("DigiAppWndClass");
                },
                {std::string("2002 W Program Delay|") + kKey + "|0", "3003 I ProTools.exe"}},
        RunCase{"a value of the wrong type, and another launcher",
                [](platform::sim::Desktop& d) {
                    // The lock is held as if by another launcher. The warning in front of 3006
                    // shows that the settings are read even in a run that gives way.
                    d.SetString(kSection, "Program Delay", "1");
                    d.heldLocks.insert("Local\\Kelvara.Launcher");
                },
                {std::string("2002 W Program Delay|") + kKey + "|0", "3006 I"}},
        RunCase{"a value of the wrong type, and the prompt left unanswered",
                [](platform::sim::Desktop& d) {
                    // Nothing is installed, so the launcher prompts, and Escape at 2 s leaves the
                    // prompt unanswered. 3005 gives the path that was looked for and no time,
                    // since nothing was started.
                    d.SetString(kSection, "Program Delay", "1");
                    d.PressKey(2000, platform::sim::kVkEscape);
                },
                {std::string("2002 W Program Delay|") + kKey + "|0", "3005 I " + kPath}},
        RunCase{"the user's Software key cannot be opened",
                SoftwareKeyUnreachable,
                {std::string("1003 E ") + kKey +
                     "|Program Folder, Program Executable, Program Delay, Maximize",
                 "3001 I " + kPath + "|1.0|" + kNotAsked}}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
        return CaseName(info.index, info.param.name);
    });

// Every answer of the shell: a refusal is error 1001 with its code and the text the user saw, and
// the run's only event; a start goes on to the hand-over.
struct ShellCase {
    // What the simulated shell returns, in the pointer-sized type of the real answer; up to 32 it
    // is a refusal.
    std::intptr_t result;
    // The one event the run must report, in Show's form.
    const char* event;
};

// A fixture of its own because its parameter is a ShellCase; gtest ties each fixture to one
// parameter type.
class RunEventsOfShellResults : public RunEventsRun,
                                public ::testing::WithParamInterface<ShellCase> {};

// Maximize is 0, so no placement file is needed and no placement warning can join the outcome. The
// window is set for 500 ms, which a run that is not refused finds at 1.0 s.
TEST_P(RunEventsOfShellResults, AreTheRunsOutcome) {
    StoreDefaults(0);
    InstallProTools(kProTools, 500);
    m_desktop.shellResults[platform::sim::Lower(kProTools)] = GetParam().result;
    RunProgram();
    EXPECT_EQ(Events(), std::vector<std::string>{GetParam().event});
    EXPECT_EQ(NumbersFromTheLog(), ReportedNumbers()) << "KelvaraConfig would name other events";
}

// Includes both sides of the border: 32 is the last refusal and 33 the first start. 32 has no text
// of its own and is named by its number.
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

// Every answer the shell can give, as the raw value it returns: at or below 32 (read as a signed
// 32-bit number, whatever the upper bits) a refusal, error 1001 with the number and the text the
// user saw; above it a start. KelvaraConfig log names, from the launch log, what the run reported.
struct ShellAnswer {
    // Pointer-sized, so that on a 64-bit build it can also carry bits above the lower 32.
    std::intptr_t raw;
    int code; // the number Windows means by it
};

// 35 answers from -1 to 33, four more at the far ends of the 32-bit range and between, and three
// that need 64 bits: 42 cases on a 64-bit build, 39 on a 32-bit one.
std::vector<ShellAnswer> EveryShellAnswer() {
    std::vector<ShellAnswer> answers;
    // Covers each documented code, the gaps between them and both sides of the border at 32.
    // Widening -1 sets all the upper bits, so its lower half still reads as -1.
    for (int code = -1; code <= 33; ++code)
        answers.push_back({code, code});
    answers.push_back({42, 42});
    answers.push_back({0x7FFFFFFF, 0x7FFFFFFF});
    // As a 64-bit value this is positive and far above 32, but its lower 32 bits read with a sign
    // are the smallest int, so it is a refusal. The expected number is written as a subtraction
    // because 2147483648 does not fit an int.
    answers.push_back({static_cast<std::intptr_t>(0x80000000u), -2147483647 - 1});
    answers.push_back({static_cast<std::intptr_t>(0xFFFFFFFEu), -2});
    // These values do not fit a 32-bit intptr_t, where the cast would drop the upper half and
    // merely repeat codes already listed.
    if (sizeof(std::intptr_t) > 4) {
        // The upper half of a 64-bit answer says nothing.
        answers.push_back({static_cast<std::intptr_t>(0x100000005ull), 5});
        // The whole value is far above 32, but its lower half is 0: the refusal for lack of
        // memory.
        answers.push_back({static_cast<std::intptr_t>(0x100000000ull), 0});
        // The lower half is 0x21, which is 33, so this one is a start.
        answers.push_back({static_cast<std::intptr_t>(0x200000021ull), 33});
    }
    return answers;
}

// The texts of the shell's documented refusals; any other refusal is named by its number.
std::string RefusalText(int code) {
    // \xAE is a single byte, not UTF-8; the blank after it ends the escape, which would otherwise
    // take in any hex digits that follow.
    static const std::map<int, std::string> kKnown = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied access to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in .exe image)."},
        {26, "A sharing violation occurred."},
        {27, "The file name association is incomplete or invalid."}};
    // Numbers without an entry get the general sentence, negative ones too: -2 gives "An error -2
    // occured.", spelled as the launcher's own text.
    auto known = kKnown.find(code);
    return known != kKnown.end() ? known->second : "An error " + std::to_string(code) + " occured.";
}

// Separate from RunEventsOfShellResults because the expected event is worked out from the number
// instead of being written out for each case.
class RunEventsOfEveryShellAnswer : public RunEventsRun,
                                    public ::testing::WithParamInterface<ShellAnswer> {};

// Compares the tool's whole line and not only its numbers, so the words it gives for 1001 and 3001
// are held to as well.
TEST_P(RunEventsOfEveryShellAnswer, AreReportedAndNamedAlikeByTheLog) {
    StoreDefaults(0);
    InstallProTools(kProTools, 500);
    m_desktop.shellResults[platform::sim::Lower(kProTools)] = GetParam().raw;
    RunProgram();
    int code = GetParam().code;
    // The decision rests on the code and not on the raw value: raw 0x100000005 has to be reported
    // as 5, with the access-denied text.
    std::string expected =
        code > 32 ? "3001 I " + kPath + "|1.0|not asked for (Maximize is off)"
                  : "1001 E " + kPath + "|" + std::to_string(code) + "|" + RefusalText(code);
    EXPECT_EQ(Events(), std::vector<std::string>{expected});
    EXPECT_EQ(EventsLineOfKelvaraConfig(),
              code > 32 ? "events: 3001 (handed over) in the Application log, source Kelvara"
                        : "events: 1001 (the shell refused the start) in the Application log, "
                          "source Kelvara")
        << "KelvaraConfig would name other events than the run reported";
}

INSTANTIATE_TEST_SUITE_P(Table, RunEventsOfEveryShellAnswer,
                         ::testing::ValuesIn(EveryShellAnswer()),
                         [](const ::testing::TestParamInfo<ShellAnswer>& info) {
                             // A minus sign is not allowed in a gtest name, so -2 becomes "raw
                             // minus2". Several raw values share a code, 5 and 0x100000005 for
                             // instance; the index passed along tells them apart.
                             std::string code = std::to_string(info.param.code);
                             if (code[0] == '-')
                                 code = "minus" + code.substr(1);
                             return CaseName(info.index, ("raw " + code).c_str());
                         });

// The program ends after 1.5 s and no window is ever arranged, so only Escape at 6.5 s stops the
// run. The message gives the exit code twice, as a decimal number and in hex: 3221225477 is
// 0xC0000005.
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
    // Stops the test here when there are no captions, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(captions.empty());
    // Ticks fall at 10 ms past each second, the start timer's offset. The next one after 6010
    // would be 7010, later than Escape at 6500.
    EXPECT_EQ(captions.back().at, 6010);
    EXPECT_EQ(captions.back().text, "Kelvara - 6");
}

// The source follows the module's file name without its extension. The events are read directly
// here because Events() insists on the source Kelvara.
TEST_F(RunEventsRun, ARenamedLauncherReportsUnderItsOwnName) {
    m_desktop.modulePath = "C:\\Tools\\Studio.exe";
    StoreLocation(kDefaultFolder, "ProTools.exe");
    InstallProTools(kProTools, 500);
    RunProgram();
    // An ASSERT, so that events[0] is not read from an empty list.
    ASSERT_EQ(m_desktop.events.size(), 1u);
    EXPECT_EQ(m_desktop.events[0].source, "Studio");
    EXPECT_EQ(m_desktop.events[0].id, 3001u);
}

// The message table's source: each event has its sentence in each of the four languages, which
// uses each insertion string the program passes exactly once, and no sentence is left without
// an event; a translated sentence is not the English one left in place.
TEST(RunEventsTable, EachEventHasItsSentenceWithItsStrings) {
    // Reads the table's text from the source tree; KELVARA_SOURCE_DIR has to be a string literal
    // for the two paths to join.
    std::ifstream file(KELVARA_SOURCE_DIR "/res/kelvara_events.mc");
    ASSERT_TRUE(file) << "res/kelvara_events.mc not found";
    std::stringstream whole;
    whole << file.rdbuf();
    std::string text = whole.str();
    // Each language the table declares, with the id Event Viewer asks for.
    const std::map<std::string, std::string> kLanguages = {
        {"English", "0x409"}, {"Japanese", "0x411"}, {"German", "0x407"}, {"French", "0x40C"}};
    // The digits after "0x" are used again in the name of the message file: English must be
    // declared as LanguageNames=(English=0x409:MSG00409).
    for (const auto& [name, id] : kLanguages)
        EXPECT_NE(text.find("LanguageNames=(" + name + "=" + id + ":MSG00" + id.substr(2) + ")"),
                  std::string::npos)
            << name << " is not declared as " << id;
    // One message: its number, then one or more language blocks, each closed by a line holding a
    // single dot. The lazy match stops at the first such line, and the optional \r accepts either
    // kind of line ending.
    static const std::regex kMessage(R"(MessageId=(\d+)\r?\n((?:Language=\w+\r?\n[\s\S]*?\r?\n\.\r?\n?)+))");
    // Splits the blocks caught above: the language in group 1, its sentence in group 2 without the
    // closing dot line.
    static const std::regex kSentence(R"(Language=(\w+)\r?\n([\s\S]*?)\r?\n\.)");
    // Words of an English sentence that no translation has.
    static const std::regex kEnglish(R"(\b(the|and|was|with|could not|ended|started)\b)");
    std::set<std::uint32_t> seen;
    for (std::sregex_iterator it(text.begin(), text.end(), kMessage), end; it != end; ++it) {
        std::uint32_t id = static_cast<std::uint32_t>(std::stoul((*it)[1]));
        // Null for a number the program does not know. The ASSERT ends the test there, since info
        // is dereferenced further down.
        const RunEventInfo* info = FindRunEvent(id);
        ASSERT_NE(info, nullptr) << "a sentence for " << id << ", which the program never reports";
        seen.insert(id);
        // A copy in a named string, because the regex iterators below point into it and need it to
        // outlive their loop.
        std::string sentences = (*it)[2];
        std::map<std::string, std::string> byLanguage;
        // emplace refuses a language already present, which shows up a sentence given twice for
        // the same event.
        for (std::sregex_iterator at(sentences.begin(), sentences.end(), kSentence), stop;
             at != stop; ++at)
            EXPECT_TRUE(byLanguage.emplace((*at)[1], (*at)[2]).second)
                << id << ": two sentences in " << (*at)[1];
        for (const auto& [language, ignored] : kLanguages) {
            auto found = byLanguage.find(language);
            if (found == byLanguage.end()) {
                ADD_FAILURE() << id << " has no sentence in " << language;
                // Goes on to the next language, so one run of the test names every gap.
                continue;
            }
            const std::string& sentence = found->second;
            // Each string the program passes appears once: none dropped, none said twice, and
            // no insertion the program never fills.
            std::map<std::size_t, int> uses;
            // Matches %1, %2 and so on; %n, a line break in a message table, has no digit and is
            // not counted. A %0 would be counted as number 0 and fail the comparison.
            static const std::regex kInsert(R"(%(\d+))");
            for (std::sregex_iterator at(sentence.begin(), sentence.end(), kInsert), stop;
                 at != stop; ++at)
                ++uses[std::stoul((*at)[1])];
            // The expected counts: an event with 3 strings needs {1:1, 2:1, 3:1}. One with no
            // strings gives an empty map, so its sentence must hold no insertion at all.
            std::map<std::size_t, int> once;
            for (std::size_t n = 1; n <= info->strings; ++n)
                once[n] = 1;
            EXPECT_EQ(uses, once) << id << " in " << language << ": " << sentence;
            if (language != "English") {
                EXPECT_NE(sentence, byLanguage["English"]) << id << " left in English";
                // Catches a translation that is only partly done, which the comparison with the
                // whole English sentence lets through.
                EXPECT_FALSE(std::regex_search(sentence, kEnglish))
                    << id << " in " << language << " keeps English words: " << sentence;
            }
        }
        // The loop above has looked for each declared language, so a larger map means that a
        // sentence is written in some other one.
        EXPECT_EQ(byLanguage.size(), kLanguages.size()) << id << ": a language not declared";
        // The level is the thousands: 1xxx errors, 2xxx warnings, 3xxx information.
        EXPECT_EQ(static_cast<int>(info->level), static_cast<int>(id / 1000) - 1) << id;
    }
    // Each number in seen is one the program knows, so equal counts mean that no event was left
    // out of the table.
    EXPECT_EQ(seen.size(), kRunEventCount) << "an event without a sentence";
}

} // namespace
