// The launch: how the dialog looks once Pro Tools is being started, what it stores, how it calls
// the shell, which watch it starts, and how a refused start is reported.
#include "tests/native/fixture.h"

#include <iterator>
#include <map>

namespace {

using namespace testsupport;

constexpr platform::sim::Millis kLaunchAt = 10; // the start timer's first tick
constexpr const char kLaunchingMessage[] =
    "\nKelvara is launching Pro Tools\n\nThis application will close on it's own";

class Launching : public LauncherRun {
protected:
    // The timer calls after the start timer's own set and kill.
    std::vector<std::pair<TimerId, UINT>> TimerStarts() {
        std::vector<std::pair<TimerId, UINT>> starts;
        for (const platform::sim::TimerCall& call : Dialog().timerCalls) {
            if (call.interval != 0 && call.id != 1)
                starts.emplace_back(call.id, call.interval);
        }
        return starts;
    }
    // Every value stored as the launch would store it, and a start of that program, up to the
    // shell.
    void StartWithEveryValueStored() {
        StoreLocation(kDefaultFolder, "ProTools.exe");
        m_desktop.SetDword(kSection, "Program Delay", 0);
        m_desktop.SetDword(kSection, "Maximize", 0);
        InstallProTools(kProTools, 0);
        m_desktop.deadline = kLaunchAt;
        RunProgram();
    }
};

// What the dialog shows and stores at the launch, whichever way the executable was found.
struct LookCase {
    const char* name;
    const char* storedFolder; // nullptr: not stored
    const char* storedExe;    // nullptr: not stored
    const char* installed;
    const char* mainClass; // the class the started program's main window has
    int selection;
    const char* folderAfter;
    const char* exeAfter;
};

class LaunchLook : public Launching, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LaunchLook, ShowsLaunchingStoresThePathAndWatchesTheEdition) {
    const LookCase& c = GetParam();
    StoreLocation(c.storedFolder, c.storedExe);
    InstallProTools(c.installed, 500, c.mainClass);
    m_desktop.deadline = 60 * 1000;
    RunProgram();

    platform::sim::DialogRecord& dialog = Dialog();
    const platform::sim::Control* list = dialog.Find(IDC_VERSION);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selection, c.selection);
    EXPECT_FALSE(list->enabled);
    EXPECT_EQ(list->redraws, 1);
    EXPECT_FALSE(dialog.Find(IDC_BROWSE)->visible);
    EXPECT_EQ(Text(IDC_MESSAGE), kLaunchingMessage);
    EXPECT_EQ(Text(IDC_PATH), c.installed);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), std::string(c.folderAfter));
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), std::string(c.exeAfter));

    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, c.installed);
    EXPECT_EQ(m_desktop.shellCalls[0].at, kLaunchAt);
    EXPECT_NE(m_desktop.shellCalls[0].owner, nullptr);
    EXPECT_NE(m_desktop.shellCalls[0].owner, dialog.handle); // the desktop window owns the start
    EXPECT_TRUE(m_desktop.messageBoxes.empty());

    // The main window shows at 510; only a watch on its own class finds it at the tick of 1010.
    ASSERT_FALSE(dialog.captions.empty());
    EXPECT_EQ(dialog.captions[0].text, "Kelvara - 1");
    EXPECT_EQ(dialog.captions.size(), 1u);
    EXPECT_TRUE(dialog.ended);
    EXPECT_EQ(dialog.endedAt, kLaunchAt + 1000 + 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchLook,
    ::testing::Values(LookCase{"Default", nullptr, nullptr, kProTools, "DigiAppWndClass", 0,
                               kDefaultFolder, "ProTools.exe"},
                      LookCase{"OnlyLe", nullptr, nullptr, kProToolsLe, "ProToolsMainWndClass", 1,
                               kDefaultFolder, "ProToolsLE.exe"},
                      LookCase{"StoredLe", nullptr, "ProToolsLE.exe", kProToolsLe,
                               "ProToolsMainWndClass", 1, kDefaultFolder, "ProToolsLE.exe"},
                      LookCase{"NameInOtherCase", "D:\\Audio\\", "protools.EXE",
                               "D:\\Audio\\protools.EXE", "DigiAppWndClass", 0, "D:\\Audio\\",
                               "protools.EXE"},
                      LookCase{"DriveRoot", "C:\\", "ProTools.exe", "C:\\ProTools.exe",
                               "DigiAppWndClass", 0, "C:\\\\", "ProTools.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored values that break the program rule (written by another tool): Kelvara starts nothing
// and asks, as for a missing program, and stores nothing of its own over them.
struct RuleCase {
    const char* name;
    const char* storedFolder;
    const char* storedExe;
    const char* present; // a file that the joined path names
};

class RuleBreaking : public Launching, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleBreaking, AsksAndStartsNothing) {
    const RuleCase& c = GetParam();
    StoreLocation(c.storedFolder, c.storedExe);
    InstallProTools(c.present, 0);
    m_desktop.PressKey(5000, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_EQ(Text(IDC_PATH), " [Undefined]");
    EXPECT_EQ(Text(IDC_MESSAGE).rfind("Kelvara needs you to indicate which", 0), 0u);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), std::string(c.storedFolder));
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), std::string(c.storedExe));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RuleBreaking,
    ::testing::Values(
        RuleCase{"AnotherProgram", "C:\\Windows\\", "notepad.exe", "C:\\Windows\\notepad.exe"},
        RuleCase{"PathInTheName", kDefaultFolder, "..\\..\\..\\windows\\notepad.exe",
                 "C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\notepad.exe"},
        RuleCase{"FolderOutOfProTools", "C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\",
                 "ProTools.exe", "C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\ProTools.exe"},
        RuleCase{"LineBreakInTheName", "D:\\Audio\\", "ProTools.exe\n",
                 "D:\\Audio\\ProTools.exe\n"},
        RuleCase{"UnknownName", "D:\\Audio\\", "Start.exe", "D:\\Audio\\Start.exe"},
        // The folder stored without its backslash names another file: AudioProTools.exe.
        RuleCase{"FolderWithoutBackslash", "D:\\Audio", "ProTools.exe", "D:\\AudioProTools.exe"},
        // No folder at all: the shell would search its path for the name.
        RuleCase{"NoFolder", "", "ProTools.exe", "ProTools.exe"},
        RuleCase{"EmptyName", "D:\\Audio\\", "", "D:\\Audio\\ProTools.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Launching, ANameOf60000CharactersIsNoProgramAndReachesNoSystemCall) {
    const std::string name = std::string(60000, 'a') + ".exe";
    StoreLocation(kDefaultFolder, name.c_str());
    InstallProTools(kProTools, 0);
    m_desktop.PressKey(5000, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), name);
    EXPECT_LE(m_desktop.longestPathAsked, 259u);
}

// What the launch writes back: only what differs from what the dialog read, as the design
// stores it when nobody else writes in between.
TEST_F(Launching, ValuesStoredAsTheLaunchWouldStoreThemAreNotWrittenAgain) {
    StartWithEveryValueStored();
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.registryWrites, 0);
}

// Before the shell's start, a start of the program stored makes the reads the launcher's design
// makes there and no more: each one opens the user's key once (it exists) and asks the policy
// once, and nothing is created or written.
TEST_F(Launching, ReachesTheStoreOncePerReadBeforeTheShellsStart) {
    StartWithEveryValueStored();
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);

    const char* const readsBeforeTheStart[] = {
        "Program Executable", // the check for a running Pro Tools
        "Program Delay",      // the dialog's start
        "Maximize",
        "Program Folder",
        "Program Executable",
        "Program Delay", // the launch
    };
    const int reads = static_cast<int>(std::size(readsBeforeTheStart));
    std::map<platform::sim::Op, int> before = m_desktop.shellCalls[0].callsBefore;
    EXPECT_EQ(before[platform::sim::Op::kRegOpen], reads);
    EXPECT_EQ(before[platform::sim::Op::kRegOpenMachine], reads);
    EXPECT_EQ(before[platform::sim::Op::kRegCreate], 0);
    EXPECT_EQ(before[platform::sim::Op::kRegSet], 0);
}

TEST_F(Launching, TheFallBackToLeStoresOnlyTheName) {
    StoreLocation(kDefaultFolder, "ProTools.exe");
    InstallProTools(kProToolsLe, 0, "ProToolsMainWndClass");
    m_desktop.deadline = kLaunchAt;
    RunProgram();
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), kDefaultFolder);
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProToolsLE.exe");
    EXPECT_EQ(m_desktop.registryWrites, 3); // the name, and the delay and Maximize made present
}

// Another program (Kelvara Settings' OK, KelvaraConfig) stores the location between Kelvara's
// read of it and its launch: what it stored stands.
struct RaceCase {
    const char* name;
    const char* newFolder; // nullptr: left as it was
    const char* newExe;    // nullptr: left as it was
    const char* folderAfter;
    const char* exeAfter;
};

class WriteBackRace : public Launching, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(WriteBackRace, WhatAnotherProgramStoredMeanwhileStands) {
    const RaceCase& c = GetParam();
    // A fall-back to LE: the launch would store its name and the folder as it splits the path.
    StoreLocation("C:\\Program Files\\Digidesign\\Pro Tools\\", "ProTools.exe");
    InstallProTools(kProToolsLe, 0, "ProToolsMainWndClass");
    m_desktop.Elsewhere(kLaunchAt - 5, [&] {
        if (c.newFolder)
            m_desktop.SetString(kSection, "Program Folder", c.newFolder);
        if (c.newExe)
            m_desktop.SetString(kSection, "Program Executable", c.newExe);
    });
    m_desktop.deadline = kLaunchAt;
    RunProgram();
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, kProToolsLe); // what was resolved is started
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), std::string(c.folderAfter));
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), std::string(c.exeAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteBackRace,
    ::testing::Values(
        RaceCase{"NobodyWrites", nullptr, nullptr, kDefaultFolder, "ProToolsLE.exe"},
        RaceCase{"BothStored", "D:\\Avid\\Pro Tools\\", "ProTools.exe", "D:\\Avid\\Pro Tools\\",
                 "ProTools.exe"},
        RaceCase{"FolderStored", "D:\\Avid\\Pro Tools\\", nullptr, "D:\\Avid\\Pro Tools\\",
                 "ProTools.exe"},
        // Stored again as it was: the store holds what Kelvara read, so its own write goes on.
        RaceCase{"SameStoredAgain", kDefaultFolder, "ProTools.exe", kDefaultFolder,
                 "ProToolsLE.exe"},
        RaceCase{"NameStored", nullptr, "PROTOOLS.EXE", kDefaultFolder, "PROTOOLS.EXE"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same at the setup prompt: the user browses minutes after Kelvara read the store, and
// Kelvara Settings stored a program meanwhile.
TEST_F(Launching, ABrowseAfterAnotherProgramStoredTheLocationLeavesItsValues) {
    InstallProTools("D:\\Avid\\ProTools.exe", 0);
    m_desktop.Elsewhere(100, [&] {
        m_desktop.SetString(kSection, "Program Folder", "E:\\PT\\");
        m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
    });
    m_desktop.fileDialogAnswers.push_back({IDOK, "D:\\Avid\\ProTools.exe"});
    m_desktop.Click(200, IDC_BROWSE);
    m_desktop.deadline = 300;
    RunProgram();
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, "D:\\Avid\\ProTools.exe");
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "E:\\PT\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
}

TEST_F(Launching, CaptionBaseIsTheCaptionAtTheLaunch) {
    m_desktop.modulePath = "C:\\Tools\\Starter.exe";
    InstallProTools(kProTools, 0);
    RunProgram();
    ASSERT_EQ(Dialog().captions.size(), 1u);
    EXPECT_EQ(Dialog().captions[0].text, "Kelvara - 1"); // the template's caption, not the app's
}

// The stored delay picks the watch: a countdown of that many seconds, at most 50, or polling.
struct DelayCase {
    const char* name;
    std::uint32_t stored;
    TimerId timer;
};

class LaunchDelay : public Launching, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(LaunchDelay, StartsTheMatchingWatchAfterTheShell) {
    m_desktop.SetDword(kSection, "Program Delay", GetParam().stored);
    InstallProTools(kProTools, 0);
    m_desktop.deadline = kLaunchAt; // stop right after the launch
    RunProgram();
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(TimerStarts(), (std::vector<std::pair<TimerId, UINT>>{{GetParam().timer, 1000}}));
    EXPECT_EQ(Dialog().activeTimers, (std::map<TimerId, UINT>{{GetParam().timer, 1000}}));
    // The stored delay itself is left as it was.
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Table, LaunchDelay,
                         ::testing::Values(DelayCase{"Zero", 0, 2}, DelayCase{"One", 1, 3},
                                           DelayCase{"Large", 1000, 3},
                                           DelayCase{"AllBitsSet", 0xFFFFFFFFu, 2},
                                           DelayCase{"HighBitOnly", 0x80000000u, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A result the shell gives for a refused start, and the text the user reads.
struct ShellErrorCase {
    std::intptr_t code;
    const char* text;
};

class ShellError : public Launching, public ::testing::WithParamInterface<ShellErrorCase> {};

TEST_P(ShellError, ReportsTheResultAndClosesWithoutWatching) {
    const ShellErrorCase& c = GetParam();
    InstallProTools(kProTools, 0);
    m_desktop.shellResults[platform::sim::Lower(kProTools)] = c.code;
    m_desktop.deadline = 60 * 1000;
    RunProgram();

    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    const platform::sim::MessageBoxShown& box = m_desktop.messageBoxes[0];
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.caption, "Kelvara");
    EXPECT_EQ(box.owner, Dialog().handle);
    EXPECT_EQ(box.style, 0x30u);
    EXPECT_EQ(box.at, kLaunchAt);

    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, IDCANCEL);
    EXPECT_EQ(Dialog().endedAt, kLaunchAt);
    EXPECT_TRUE(TimerStarts().empty());
    EXPECT_TRUE(Dialog().captions.empty());
    // The path had been stored before the shell was asked.
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), std::string(kDefaultFolder));
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), std::string("ProTools.exe"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShellError,
    ::testing::Values(
        ShellErrorCase{0, "The operating system is out of memory or resources."},
        ShellErrorCase{2, "The specified file was not found."},
        ShellErrorCase{3, "The specified path was not found."},
        ShellErrorCase{5, "The operating system denied access to the specified file."},
        ShellErrorCase{8, "There was not enough memory to complete the operation."},
        ShellErrorCase{11, "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in "
                           ".exe image)."},
        ShellErrorCase{26, "A sharing violation occurred."},
        ShellErrorCase{27, "The file name association is incomplete or invalid."},
        ShellErrorCase{1, "An error 1 occured."}, ShellErrorCase{4, "An error 4 occured."},
        ShellErrorCase{28, "An error 28 occured."}, ShellErrorCase{31, "An error 31 occured."},
        ShellErrorCase{32, "An error 32 occured."}, ShellErrorCase{-1, "An error -1 occured."},
        ShellErrorCase{-2147483647 - 1, "An error -2147483648 occured."},
        // Only the low 32 bits count, signed, as on a 32-bit build: a 64-bit answer whose upper
        // half is set does not turn a refusal into a start.
        ShellErrorCase{std::intptr_t{0x100000002}, "The specified file was not found."},
        ShellErrorCase{std::intptr_t{0xFFFFFFFF}, "An error -1 occured."},
        ShellErrorCase{std::intptr_t{0x80000000}, "An error -2147483648 occured."}),
    [](const auto& info) {
        std::intptr_t code = info.param.code;
        return (code < 0 ? "Minus" : "Code") + std::to_string(code < 0 ? -code : code);
    });

TEST_F(Launching, ResultJustAboveTheErrorsIsAStart) {
    InstallProTools(kProTools, 0);
    m_desktop.shellResults[platform::sim::Lower(kProTools)] = 33;
    RunProgram();
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    EXPECT_EQ(TimerStarts(), (std::vector<std::pair<TimerId, UINT>>{{2, 1000}, {4, 3000}}));
    EXPECT_EQ(Dialog().endedAt, kLaunchAt + 4000);
}

} // namespace
