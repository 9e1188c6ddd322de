// Every platform operation that can fail, made to fail at each call a whole run makes of it.
// For each injected fault the run must end as the program promises: the specified message or
// none, the dialog closed or deliberately left open, the stored settings either untouched or
// holding exactly what the program writes, Pro Tools started and its window placed at most once.
// A fault that leaves the run exactly as a clean one is counted apart: it can only show a crash.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

constexpr const char kLeFolder[] = "C:\\PT\\";
constexpr const char kPolicyPath[] =
    "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kLePath[] = "C:\\PT\\ProToolsLE.exe";

// The policy scenario: the administrator's delay of 2 stands above the user's 0; a failed read of
// the policy makes the run wait for the window instead, with the user's values. The last three
// report several events each, for the event log's own pass: warnings held until the shell's start
// and reports made as the run goes.
enum class Scenario {
    kPollAndPlace,
    kCountdown,
    kPromptAndBrowse,
    kPolicyCountdown,
    kWarningsAndAnEarlyEnd,
    kWarningsAndARefusal,
    kPolicyAndAShortPlacement
};

const char* Name(Scenario s) {
    switch (s) {
    case Scenario::kPollAndPlace:
        return "poll-and-place";
    case Scenario::kCountdown:
        return "countdown";
    case Scenario::kPromptAndBrowse:
        return "prompt-and-browse";
    case Scenario::kPolicyCountdown:
        return "policy-countdown";
    case Scenario::kWarningsAndAnEarlyEnd:
        return "warnings-and-an-early-end";
    case Scenario::kWarningsAndARefusal:
        return "warnings-and-a-refusal";
    case Scenario::kPolicyAndAShortPlacement:
        return "policy-and-a-short-placement";
    }
    return "?";
}

// The kinds the summary counts faults by.
const char* Kind(platform::sim::Op op) {
    switch (op) {
    case platform::sim::Op::kRegOpen:
    case platform::sim::Op::kRegOpenMachine:
    case platform::sim::Op::kRegCreate:
    case platform::sim::Op::kRegQuery:
    case platform::sim::Op::kRegSet:
        return "registry";
    case platform::sim::Op::kShell:
        return "shell results";
    case platform::sim::Op::kSetTimer:
        return "timers";
    case platform::sim::Op::kFindWindow:
        return "window lookups";
    case platform::sim::Op::kFileOpen:
    case platform::sim::Op::kFileRead:
    case platform::sim::Op::kSetPlacement:
        return "placement file";
    case platform::sim::Op::kFileDialog:
        return "file dialog";
    case platform::sim::Op::kFileCreate: // KelvaraConfig's writes; the launcher writes no file
    case platform::sim::Op::kFileWrite:
    case platform::sim::Op::kFileFlush:
    case platform::sim::Op::kFileMove:
    case platform::sim::Op::kFileDelete:
        return "file writes";
    case platform::sim::Op::kLogLocate: // the launch log's own: the second pass below
    case platform::sim::Op::kLogFolder:
    case platform::sim::Op::kLogSize:
    case platform::sim::Op::kLogRotate:
    case platform::sim::Op::kLogOpen:
    case platform::sim::Op::kLogWrite:
    case platform::sim::Op::kProcessFind:
    case platform::sim::Op::kProcessEnd:
        return "launch log";
    case platform::sim::Op::kEventRegister: // the event log's own: the third pass below
    case platform::sim::Op::kEventReport:
        return "event log";
    }
    return "?";
}

bool IsLogOp(platform::sim::Op op) {
    return std::string(Kind(op)) == "launch log";
}

bool IsEventOp(platform::sim::Op op) {
    return std::string(Kind(op)) == "event log";
}

const char* Name(platform::sim::Op op) {
    static const std::map<platform::sim::Op, const char*> kNames = {
        {platform::sim::Op::kRegOpen, "registry open"},
        {platform::sim::Op::kRegOpenMachine, "machine key open"},
        {platform::sim::Op::kRegCreate, "registry create"},
        {platform::sim::Op::kRegQuery, "registry query"},
        {platform::sim::Op::kRegSet, "registry set"},
        {platform::sim::Op::kSetTimer, "SetTimer"},
        {platform::sim::Op::kShell, "shell start"},
        {platform::sim::Op::kFileOpen, "placement open"},
        {platform::sim::Op::kFileRead, "placement read"},
        {platform::sim::Op::kFindWindow, "window lookup"},
        {platform::sim::Op::kSetPlacement, "placement apply"},
        {platform::sim::Op::kFileDialog, "file dialog"},
        {platform::sim::Op::kLogLocate, "log folder lookup"},
        {platform::sim::Op::kLogFolder, "log folder creation"},
        {platform::sim::Op::kLogSize, "log size"},
        {platform::sim::Op::kLogRotate, "log rotation"},
        {platform::sim::Op::kLogOpen, "log open"},
        {platform::sim::Op::kLogWrite, "log write"},
        {platform::sim::Op::kProcessFind, "Pro Tools process lookup"},
        {platform::sim::Op::kProcessEnd, "Pro Tools process end check"},
        {platform::sim::Op::kEventRegister, "event source registration"},
        {platform::sim::Op::kEventReport, "event report"}};
    return kNames.at(op);
}

std::vector<std::uint8_t> PlacementBytes() {
    PlacementRecord record{44, 0, 1, 0, 0, 0, 0, 120, 100, 900, 640};
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// The settings as a map from value name to its type and bytes.
using Stored = std::map<std::string, platform::sim::RegistryValue>;

Stored Snapshot(const platform::sim::Desktop& desktop) {
    Stored stored;
    for (const char* name : {"Program Folder", "Program Executable", "Program Delay", "Maximize"}) {
        if (auto value = desktop.Value(kSection, name))
            stored[name] = *value;
    }
    return stored;
}

bool SameValue(const std::optional<platform::sim::RegistryValue>& a,
               const std::optional<platform::sim::RegistryValue>& b) {
    return a.has_value() == b.has_value() && (!a || (a->type == b->type && a->data == b->data));
}

std::optional<platform::sim::RegistryValue> Find(const Stored& stored, const std::string& name) {
    auto found = stored.find(name);
    return found == stored.end() ? std::nullopt
                                 : std::optional<platform::sim::RegistryValue>(found->second);
}

struct Fault {
    Scenario scenario;
    platform::sim::Op op;
    int call;                // 0: a configuration fault rather than a failing call
    std::intptr_t shellCode; // for the shell
    bool noSystemMenu = false;
    bool emptyAboutText = false;
};

struct Outcome {
    platform::sim::Desktop desktop;
    Stored before;
};

void Prepare(platform::sim::Desktop& desktop, Scenario scenario) {
    desktop.deadline = 60 * 1000;
    switch (scenario) {
    case Scenario::kPollAndPlace:
        desktop.SetString(kSection, "Program Folder", kDefaultFolder);
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.SetDword(kSection, "Program Delay", 0);
        desktop.SetDword(kSection, "Maximize", 1);
        desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
        desktop.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 2500},
                                                             {"DigiDialogClass", 2500, 4000}};
        desktop.AddFile(kPlacementFile, PlacementBytes());
        break;
    case Scenario::kCountdown:
        desktop.SetString(kSection, "Program Folder", kDefaultFolder);
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.SetDword(kSection, "Program Delay", 2);
        desktop.SetDword(kSection, "Maximize", 0);
        desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
        desktop.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
        break;
    case Scenario::kPromptAndBrowse:
        desktop.SetString(kSection, "Program Folder", "C:\\Old\\");
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.AddFile(kLePath, platform::sim::Bytes("MZ"));
        desktop.programs[platform::sim::Lower(kLePath)] = {{"ProToolsMainWndClass", 1500}};
        desktop.fileDialogAnswers = {{IDOK, kLePath}, {IDOK, kLePath}};
        desktop.SelectRow(1000, IDC_VERSION, 1);
        desktop.Click(1500, IDC_BROWSE);
        desktop.Click(2500, IDC_BROWSE); // a second try, after a failed first one
        break;
    case Scenario::kPolicyCountdown:
        desktop.SetString(kSection, "Program Folder", kDefaultFolder);
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.SetDword(kSection, "Program Delay", 0);
        desktop.SetDword(kSection, "Maximize", 0);
        desktop.SetMachineDword(
            "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location", "Program Delay",
            2);
        desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
        desktop.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
        break;
    case Scenario::kWarningsAndAnEarlyEnd:
        // Two values of the wrong type and a policy of the wrong type, held until the shell's
        // start; Pro Tools ends once before a second process of it shows its window.
        desktop.SetString(kSection, "Program Folder", kDefaultFolder);
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.SetString(kSection, "Program Delay", "0");
        desktop.SetString(kSection, "Maximize", "1");
        desktop.SetMachineString(kPolicyPath, "Program Delay", "2");
        desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
        desktop.programEnds[platform::sim::Lower(kProTools)] = {1500, 3221225477u};
        desktop.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 4500}};
        break;
    case Scenario::kWarningsAndARefusal:
        desktop.SetString(kSection, "Program Folder", kDefaultFolder);
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.SetString(kSection, "Program Delay", "0");
        desktop.SetMachineString(kPolicyPath, "Maximize", "1");
        desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
        desktop.shellResults[platform::sim::Lower(kProTools)] = 2;
        break;
    case Scenario::kPolicyAndAShortPlacement:
        desktop.SetString(kSection, "Program Folder", kDefaultFolder);
        desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        desktop.SetDword(kSection, "Program Delay", 0);
        desktop.SetDword(kSection, "Maximize", 1);
        desktop.SetMachineString(kPolicyPath, "Maximize", "0");
        desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
        desktop.programs[platform::sim::Lower(kProTools)] = {{"DigiAppWndClass", 500}};
        desktop.AddFile(kPlacementFile, std::vector<std::uint8_t>(43, 0));
        break;
    }
}

platform::sim::RegistryValue StringValue(const std::string& text) {
    std::vector<std::uint8_t> data = platform::sim::Bytes(text);
    data.push_back(0);
    return {1, data};
}

platform::sim::RegistryValue DwordValue(std::uint8_t value) {
    return {4, {value, 0, 0, 0}};
}

// What the program writes in the scenario when nothing fails.
Stored Written(Scenario scenario) {
    bool browse = scenario == Scenario::kPromptAndBrowse;
    return Stored{{"Program Folder", StringValue(browse ? kLeFolder : kDefaultFolder)},
                  {"Program Executable", StringValue(browse ? "ProToolsLE.exe" : "ProTools.exe")},
                  {"Program Delay", DwordValue(scenario == Scenario::kCountdown ? 2 : 0)},
                  {"Maximize", DwordValue(scenario == Scenario::kPollAndPlace ? 1 : 0)}};
}

void RunWholeProgram() {
    CLauncherApp app;
    app.Run();
}

// What a user and the machine can tell of a run, to compare it with a clean one.
std::string Trace(platform::sim::Desktop& desktop) {
    std::ostringstream out;
    for (const auto& box : desktop.messageBoxes)
        out << "box " << box.text << "\n";
    for (const auto& call : desktop.shellCalls)
        out << "shell " << call.at << " " << call.file << "\n";
    for (const auto& window : desktop.Windows())
        out << "placements " << window.placements.size() << "\n";
    for (const auto& dialog : desktop.Dialogs()) {
        out << "dialog " << dialog.templateId << " ended " << dialog.ended << " at "
            << dialog.endedAt << " menu " << dialog.systemMenu.size() << "\n";
        for (const auto& caption : dialog.captions)
            out << "caption " << caption.at << " " << caption.text << "\n";
    }
    for (const auto& [name, value] : Snapshot(desktop)) {
        out << "value " << name << " " << value.type;
        for (std::uint8_t byte : value.data)
            out << " " << int{byte};
        out << "\n";
    }
    return out.str();
}

struct CleanRun {
    std::map<platform::sim::Op, int> calls;
    std::string trace;
};

CleanRun RunClean(Scenario scenario) {
    platform::sim::Desktop desktop;
    PrepareLauncherDesktop(desktop);
    Prepare(desktop, scenario);
    RunWholeProgram();
    return CleanRun{desktop.calls, Trace(desktop)};
}

std::string Describe(const Fault& f) {
    std::string text = std::string(Name(f.scenario)) + ": ";
    if (f.noSystemMenu)
        return text + "no system menu";
    if (f.emptyAboutText)
        return text + "empty About text";
    text += std::string(Name(f.op)) + " fails at call " + std::to_string(f.call);
    if (f.op == platform::sim::Op::kShell)
        text += " with " + std::to_string(f.shellCode);
    return text;
}

const char* Kind(const Fault& f) {
    return f.call == 0 ? "configuration" : Kind(f.op);
}

std::vector<Fault> AllFaults() {
    std::vector<Fault> faults;
    for (Scenario scenario : {Scenario::kPollAndPlace, Scenario::kCountdown,
                              Scenario::kPromptAndBrowse, Scenario::kPolicyCountdown}) {
        for (const auto& [op, count] : RunClean(scenario).calls) {
            if (IsLogOp(op) || IsEventOp(op))
                continue; // the records' own failures have their own passes
            for (int call = 1; call <= count; ++call) {
                if (op != platform::sim::Op::kShell) {
                    faults.push_back(Fault{scenario, op, call, 0});
                    continue;
                }
                for (std::intptr_t code = -1; code <= 32; ++code)
                    faults.push_back(Fault{scenario, op, call, code});
            }
        }
        faults.push_back(Fault{scenario, platform::sim::Op::kRegOpen, 0, 0, true, false});
        faults.push_back(Fault{scenario, platform::sim::Op::kRegOpen, 0, 0, false, true});
    }
    return faults;
}

struct Verdict {
    std::vector<std::string> wrong; // why the run did not end as specified
    bool changedTheRun = false;     // false: it ended exactly as a clean run does
};

// Runs the program with one fault and judges how it ended.
Verdict Check(const Fault& fault, const std::string& cleanTrace) {
    Verdict verdict;
    std::vector<std::string>& wrong = verdict.wrong;
    platform::sim::Desktop desktop;
    PrepareLauncherDesktop(desktop);
    Prepare(desktop, fault.scenario);
    if (fault.noSystemMenu)
        desktop.hasSystemMenu = false;
    if (fault.emptyAboutText)
        desktop.stringTable[IDS_ABOUTBOX] = "";
    if (fault.call > 0)
        desktop.failOnCall[fault.op] = fault.call;
    desktop.shellFailure = fault.shellCode;
    Stored before = Snapshot(desktop);
    RunWholeProgram();
    verdict.changedTheRun = Trace(desktop) != cleanTrace;
    platform::sim::DialogRecord* dialog = LauncherDialog(desktop);
    if (!dialog) {
        wrong.push_back("the dialog never opened");
        return verdict;
    }

    // The fault really happened: the failing call was made, or the configuration took effect.
    if (fault.call > 0 && desktop.faultsFired != 1)
        wrong.push_back("the injected fault never fired");
    if (fault.call == 0 && !dialog->systemMenu.empty())
        wrong.push_back("the About item was added all the same");

    // Whatever fails, one run starts Pro Tools and places its window at most once.
    int started = 0;
    for (const platform::sim::ShellCall& call : desktop.shellCalls)
        started += call.started ? 1 : 0;
    if (started > 1)
        wrong.push_back("Pro Tools was started " + std::to_string(started) + " times");
    std::size_t placed = 0;
    for (const platform::sim::ForeignWindow& window : desktop.Windows())
        placed += window.placements.size();
    if (placed > 1)
        wrong.push_back("the placement was applied " + std::to_string(placed) + " times");

    // Which timer did the failing SetTimer call try to start?
    TimerId failedTimer = 0;
    if (fault.op == platform::sim::Op::kSetTimer && fault.call > 0) {
        int seen = 0;
        for (const platform::sim::TimerCall& call : dialog->timerCalls) {
            if (call.interval != 0 && ++seen == fault.call)
                failedTimer = call.id;
        }
    }

    // The messages the fault may bring, and whether the dialog is meant to stay open.
    std::set<std::string> allowed;
    bool staysOpen = false;
    if (failedTimer == 1) {
        allowed = {"SetTimer(1) failure."};
        // Still usable: the browse scenario reaches its launch through the button.
        staysOpen = fault.scenario != Scenario::kPromptAndBrowse;
    } else if (failedTimer != 0) {
        staysOpen = true; // the watch never starts or never hands over: the user closes it
    } else if (fault.op == platform::sim::Op::kShell && fault.call > 0 && fault.shellCode <= 32) {
        static const std::map<std::intptr_t, std::string> kNown = {
            {0, "The operating system is out of memory or resources."},
            {2, "The specified file was not found."},
            {3, "The specified path was not found."},
            {5, "The operating system denied access to the specified file."},
            {8, "There was not enough memory to complete the operation."},
            {11, "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in .exe image)."},
            {26, "A sharing violation occurred."},
            {27, "The file name association is incomplete or invalid."}};
        auto text = kNown.find(fault.shellCode);
        allowed = {text != kNown.end()
                       ? text->second
                       : "An error " + std::to_string(fault.shellCode) + " occured."};
        if (desktop.messageBoxes.size() != 1)
            wrong.push_back("expected exactly one shell error box");
    } else if (fault.op == platform::sim::Op::kFileRead && fault.call > 0) {
        allowed = {"A read error occurred on C:\\ProToolsScrn.grb."};
        staysOpen = true;
    }
    for (const auto& box : desktop.messageBoxes) {
        if (!allowed.count(box.text))
            wrong.push_back("unexpected message \"" + box.text + "\"");
    }
    if (staysOpen && dialog->ended)
        wrong.push_back("the dialog closed although it must stay for the user");
    if (!staysOpen && !dialog->ended)
        wrong.push_back("the dialog was still open at the deadline");
    if (dialog->ended && dialog->result != IDCANCEL)
        wrong.push_back("the dialog ended with " + std::to_string(dialog->result));

    // Settings: each value either as it was, or what the program writes; nothing else.
    Stored after = Snapshot(desktop);
    Stored written = Written(fault.scenario);
    for (const char* name : {"Program Folder", "Program Executable", "Program Delay", "Maximize"}) {
        auto was = Find(before, name);
        auto now = Find(after, name);
        if (!SameValue(now, was) && !SameValue(now, Find(written, name)))
            wrong.push_back(std::string("\"") + name + "\" was damaged");
    }
    if (desktop.openFiles != 0)
        wrong.push_back("the placement file was left open");
    if (desktop.openKeys != 0)
        wrong.push_back("a registry key was left open");
    return verdict;
}

// The summary line, also written to a file so that the test command can show it from this run.
void Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    if (std::FILE* file = std::fopen("fault_matrix.txt", "w")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

TEST(FaultMatrix, EveryInjectedFaultEndsAsSpecified) {
    std::map<Scenario, std::string> clean;
    for (Scenario scenario : {Scenario::kPollAndPlace, Scenario::kCountdown,
                              Scenario::kPromptAndBrowse, Scenario::kPolicyCountdown})
        clean[scenario] = RunClean(scenario).trace;

    std::vector<Fault> faults = AllFaults();
    std::map<std::string, int> changedByKind;
    int changed = 0;
    int asSpecified = 0;
    int crashChecks = 0;
    for (const Fault& fault : faults) {
        Verdict verdict = Check(fault, clean[fault.scenario]);
        for (const std::string& reason : verdict.wrong)
            ADD_FAILURE() << Describe(fault) << ": " << reason;
        if (!verdict.changedTheRun) {
            crashChecks += verdict.wrong.empty() ? 1 : 0;
            continue;
        }
        ++changed;
        ++changedByKind[Kind(fault)];
        asSpecified += verdict.wrong.empty() ? 1 : 0;
    }

    // Every kind of fault reaches the program somewhere, and no fault falls outside these kinds:
    // a kind with none, or one not listed, means a broken matrix. Counts are read with find so
    // that the summary adds no kind of its own.
    const std::vector<std::string> listedKinds = {"registry",       "shell results",  "timers",
                                                  "window lookups", "placement file", "file dialog",
                                                  "configuration"};
    auto countOf = [&changedByKind](const std::string& kind) {
        auto found = changedByKind.find(kind);
        return found == changedByKind.end() ? 0 : found->second;
    };
    std::string kinds;
    for (const std::string& kind : listedKinds)
        kinds += (kinds.empty() ? "" : ", ") + kind + " " + std::to_string(countOf(kind));
    Report("[ fault matrix ] " + std::to_string(changed) + " faults that change the run (" + kinds +
           "): " + std::to_string(asSpecified) + " ended as specified; " +
           std::to_string(crashChecks) + " more left the run as it was (crash checks)");
    for (const std::string& kind : listedKinds)
        EXPECT_GT(countOf(kind), 0) << "no fault of kind " << kind << " changed the run";
    for (const auto& [kind, count] : changedByKind) {
        bool listed = std::find(listedKinds.begin(), listedKinds.end(), kind) != listedKinds.end();
        EXPECT_TRUE(listed) << count << " faults of a kind the summary does not list: " << kind;
    }
    EXPECT_EQ(asSpecified, changed);
}

// --- The launch log failing -------------------------------------------------------------------
// The log is a record only: whichever of its operations fails, at whichever call, the run must end
// exactly as the same run with a working log, and the log stays off from the failure on.

constexpr const char kLogFolder[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara";
constexpr const char kLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";
constexpr const char kOldLogPath[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log.1";
constexpr const char kThisRun[] = "[4242]"; // the simulated process id in every line of a run

// A log grown past its limit by an earlier run, so that every run also rotates it.
void PrepareOldLog(platform::sim::Desktop& desktop) {
    std::string line = "2026-12-14 08:00:00.000 [77] start: an earlier run\r\n";
    std::string text;
    while (text.size() <= 256 * 1024)
        text += line;
    desktop.AddFile(kLogPath, platform::sim::Bytes(text));
}

std::string FileText(platform::sim::Desktop& desktop, const char* path) {
    platform::sim::SimFile* file = desktop.File(path);
    return file && !file->folder ? std::string(file->bytes.begin(), file->bytes.end()) : "";
}

// What a broken log place looks like to the program.
enum class BrokenLog { kNone, kNoLocalAppData, kFolderIsAFile, kLogIsAFolder, kLogLocked };

struct LogFault {
    Scenario scenario;
    platform::sim::Op op; // with call 0: the broken place instead
    int call;
    BrokenLog broken = BrokenLog::kNone;
};

struct LogRun {
    std::string trace;
    std::string log;  // launch.log
    std::string rest; // launch.log.1
    int openFiles = 0;
    int faultsFired = 0;
    std::map<platform::sim::Op, int> calls;
    std::vector<std::size_t> writesAt; // where each write of the log began in launch.log
};

LogRun RunWithLog(Scenario scenario, const LogFault* fault) {
    platform::sim::Desktop desktop;
    PrepareLauncherDesktop(desktop);
    Prepare(desktop, scenario);
    PrepareOldLog(desktop);
    if (fault && fault->call > 0)
        desktop.failOnCall[fault->op] = fault->call;
    switch (fault ? fault->broken : BrokenLog::kNone) {
    case BrokenLog::kNone:
        break;
    case BrokenLog::kNoLocalAppData:
        desktop.localAppData.clear();
        break;
    case BrokenLog::kFolderIsAFile:
        desktop.RemoveFile(kLogPath);
        desktop.AddFile(kLogFolder, platform::sim::Bytes("not a folder"));
        break;
    case BrokenLog::kLogIsAFolder:
        desktop.RemoveFile(kLogPath);
        desktop.AddFolder(kLogPath);
        break;
    case BrokenLog::kLogLocked:
        desktop.File(kLogPath)->bytes.resize(10);
        desktop.File(kLogPath)->locked = true;
        break;
    }
    RunWholeProgram();
    platform::sim::SimFile* log = desktop.File(kLogPath);
    return LogRun{Trace(desktop),
                  FileText(desktop, kLogPath),
                  FileText(desktop, kOldLogPath),
                  desktop.openFiles,
                  desktop.faultsFired,
                  desktop.calls,
                  log ? log->appendedAt : std::vector<std::size_t>{}};
}

std::string Describe(const LogFault& f) {
    static const std::map<BrokenLog, const char*> kBroken = {
        {BrokenLog::kNoLocalAppData, "no local data folder"},
        {BrokenLog::kFolderIsAFile, "a file where the log's folder belongs"},
        {BrokenLog::kLogIsAFolder, "a folder named launch.log"},
        {BrokenLog::kLogLocked, "launch.log held without sharing"}};
    std::string text = std::string(Name(f.scenario)) + ": ";
    if (f.call == 0)
        return text + kBroken.at(f.broken);
    return text + Name(f.op) + " fails at call " + std::to_string(f.call);
}

TEST(FaultMatrix, TheLogFailingChangesNothingOfTheRun) {
    std::set<platform::sim::Op> reached;
    int runs = 0;
    for (Scenario scenario :
         {Scenario::kPollAndPlace, Scenario::kCountdown, Scenario::kPromptAndBrowse}) {
        LogRun clean = RunWithLog(scenario, nullptr);
        ASSERT_NE(clean.log.find(kThisRun), std::string::npos) << "a working log took no line";
        std::vector<LogFault> faults;
        for (const auto& [op, count] : clean.calls) {
            if (!IsLogOp(op))
                continue;
            reached.insert(op);
            for (int call = 1; call <= count; ++call)
                faults.push_back(LogFault{scenario, op, call});
        }
        for (BrokenLog broken : {BrokenLog::kNoLocalAppData, BrokenLog::kFolderIsAFile,
                                 BrokenLog::kLogIsAFolder, BrokenLog::kLogLocked})
            faults.push_back(LogFault{scenario, platform::sim::Op::kLogOpen, 0, broken});

        for (const LogFault& fault : faults) {
            ++runs;
            LogRun run = RunWithLog(scenario, &fault);
            std::string what = Describe(fault);
            EXPECT_EQ(run.trace, clean.trace) << what << ": the run changed";
            EXPECT_EQ(run.openFiles, 0) << what << ": a file was left open";
            if (fault.call > 0) {
                EXPECT_EQ(run.faultsFired, 1) << what << ": the fault never fired";
            }
            // From the failure on, the log takes no line of this run: it holds what the writes
            // before the failed one wrote (the lines held until the shell's start are one write).
            if (fault.op == platform::sim::Op::kLogWrite && fault.call > 0) {
                ASSERT_LE(static_cast<std::size_t>(fault.call), clean.writesAt.size()) << what;
                EXPECT_EQ(run.log, clean.log.substr(0, clean.writesAt[fault.call - 1])) << what;
            } else if (fault.op == platform::sim::Op::kProcessFind ||
                       fault.op == platform::sim::Op::kProcessEnd) {
                EXPECT_EQ(run.log, clean.log) << what << ": the log lost a line";
            } else {
                EXPECT_EQ(run.log.find(kThisRun), std::string::npos) << what;
                EXPECT_EQ(run.rest.find(kThisRun), std::string::npos) << what;
            }
        }
    }
    // Each of the log's operations was made to fail somewhere; a missing one means a broken pass.
    for (platform::sim::Op op :
         {platform::sim::Op::kLogLocate, platform::sim::Op::kLogFolder, platform::sim::Op::kLogSize,
          platform::sim::Op::kLogRotate, platform::sim::Op::kLogOpen, platform::sim::Op::kLogWrite,
          platform::sim::Op::kProcessFind, platform::sim::Op::kProcessEnd})
        EXPECT_TRUE(reached.count(op)) << Name(op) << " was never called by a clean run";
    std::printf("[ fault matrix ] the launch log failing: %d runs, each compared with the same run "
                "with a working log\n",
                runs);
}

// --- The event log failing --------------------------------------------------------------------
// The event reports are a record too: registering the source or any report failing leaves the run,
// its launch log included, exactly as with a working event log, and no later event is reported:
// the reports before the failure went out as they were, none after it.

// One report as the test shows it: "<id> <E|W|I> string|string|...".
std::string Shown(const platform::sim::LoggedEvent& event) {
    const char* level = event.level == platform::EventLevel::kError     ? "E"
                        : event.level == platform::EventLevel::kWarning ? "W"
                                                                        : "I";
    std::string text = std::to_string(event.id) + " " + level;
    for (std::size_t i = 0; i < event.strings.size(); ++i)
        text += (i ? "|" : " ") + event.strings[i];
    return text;
}

struct EventRun {
    std::string trace;
    std::string log;
    std::vector<std::string> events;
    int openSources = 0;
    int faultsFired = 0;
    std::map<platform::sim::Op, int> calls;
};

EventRun RunWithEvents(Scenario scenario, platform::sim::Op op, int call) {
    platform::sim::Desktop desktop;
    PrepareLauncherDesktop(desktop);
    Prepare(desktop, scenario);
    if (call > 0)
        desktop.failOnCall[op] = call;
    RunWholeProgram();
    EventRun run{Trace(desktop), FileText(desktop, kLogPath), {}, desktop.openEventSources,
                 desktop.faultsFired, desktop.calls};
    for (const platform::sim::LoggedEvent& event : desktop.events)
        run.events.push_back(Shown(event));
    return run;
}

// The numbers of a list of shown reports.
std::vector<std::string> Numbers(const std::vector<std::string>& events) {
    std::vector<std::string> numbers;
    for (const std::string& event : events)
        numbers.push_back(event.substr(0, event.find(' ')));
    return numbers;
}

TEST(FaultMatrix, TheEventLogFailingChangesNothingOfTheRun) {
    // Each scenario with the events a working event log takes from it, in order.
    const std::vector<std::pair<Scenario, std::vector<std::string>>> scenarios = {
        {Scenario::kPollAndPlace, {"3001"}},
        {Scenario::kCountdown, {"3002"}},
        {Scenario::kPromptAndBrowse, {"3001"}},
        {Scenario::kPolicyCountdown, {"3002"}},
        {Scenario::kWarningsAndAnEarlyEnd, {"2002", "2002", "2003", "1002", "3001"}},
        {Scenario::kWarningsAndARefusal, {"2002", "2003", "1001"}},
        {Scenario::kPolicyAndAShortPlacement, {"2003", "2001", "3001"}},
    };
    std::set<platform::sim::Op> reached;
    int runs = 0;
    for (const auto& [scenario, numbers] : scenarios) {
        EventRun clean = RunWithEvents(scenario, platform::sim::Op::kEventReport, 0);
        ASSERT_EQ(Numbers(clean.events), numbers) << Name(scenario) << ": a working event log";
        for (const auto& [op, count] : clean.calls) {
            if (!IsEventOp(op))
                continue;
            reached.insert(op);
            for (int call = 1; call <= count; ++call) {
                ++runs;
                EventRun run = RunWithEvents(scenario, op, call);
                std::string what =
                    std::string(Name(scenario)) + ": " + Name(op) + " fails at call " +
                    std::to_string(call);
                EXPECT_EQ(run.faultsFired, 1) << what << ": the fault never fired";
                EXPECT_EQ(run.trace, clean.trace) << what << ": the run changed";
                EXPECT_EQ(run.log, clean.log) << what << ": the launch log changed";
                EXPECT_EQ(run.openSources, 0) << what << ": the event source was left open";
                // Reports before the failure went out; none after it.
                std::size_t kept = op == platform::sim::Op::kEventReport
                                       ? static_cast<std::size_t>(call - 1)
                                       : 0;
                EXPECT_EQ(run.events, std::vector<std::string>(clean.events.begin(),
                                                               clean.events.begin() + kept))
                    << what;
                // Once off, the log is asked nothing more: no report after the failed one.
                EXPECT_EQ(run.calls[platform::sim::Op::kEventReport],
                          op == platform::sim::Op::kEventReport ? call : 0)
                    << what << ": reports went on after the event log was off";
            }
        }
    }
    EXPECT_TRUE(reached.count(platform::sim::Op::kEventRegister));
    EXPECT_TRUE(reached.count(platform::sim::Op::kEventReport));
    std::printf("[ fault matrix ] the event log failing: %d runs, each compared with the same run "
                "with a working event log\n",
                runs);
}

} // namespace
