// From the start of the process to the open dialog: the refusal of a second Pro Tools, the
// application name, the settings keys, and the dialog's first state and ways of ending.
#include "tests/native/case_name.h"
#include "tests/native/fixture.h"

namespace {

using namespace testing_support;

class Startup : public LauncherRun {};

struct RefusalCase {
    const char* storedExe; // nullptr: nothing stored
    const char* runningClass;
    bool refused;
};

class StartupRefusal : public Startup, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StartupRefusal, RefusesOnlyWhenTheEditionsMainWindowExists) {
    const RefusalCase& c = GetParam();
    if (c.storedExe)
        desktop.SetString(kSection, "Program Executable", c.storedExe);
    desktop.AddWindow(c.runningClass);
    desktop.PressKey(100, sim::kVkEscape);
    RunProgram();

    if (c.refused) {
        ASSERT_EQ(desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(desktop.messageBoxes[0].text, "Pro Tools is already running ");
        EXPECT_EQ(desktop.messageBoxes[0].caption, "Kelvara");
        EXPECT_EQ(desktop.messageBoxes[0].owner, nullptr);
        EXPECT_EQ(desktop.messageBoxes[0].style, unsigned{kMbOk | kMbIconExclamation});
        EXPECT_TRUE(desktop.Dialogs().empty());
    } else {
        EXPECT_TRUE(desktop.messageBoxes.empty());
        EXPECT_EQ(desktop.Dialogs().size(), 1u);
    }
    EXPECT_TRUE(desktop.shellCalls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupRefusal,
    ::testing::Values(RefusalCase{nullptr, "DigiAppWndClass", true},
                      RefusalCase{nullptr, "ProToolsMainWndClass", false},
                      RefusalCase{"ProToolsLE.exe", "ProToolsMainWndClass", true},
                      RefusalCase{"ProTools.exe", "ProToolsMainWndClass", false},
                      RefusalCase{"protools.exe", "DigiAppWndClass", true},
                      RefusalCase{"Other.exe", "ProToolsMainWndClass", true},
                      RefusalCase{"", "ProToolsMainWndClass", true},
                      RefusalCase{"ProTools.exe", "SomethingElse", false}),
    [](const auto& info) {
        std::string stored = info.param.storedExe ? info.param.storedExe : "NothingStored";
        return CaseName(info.index, (stored + " " + info.param.runningClass).c_str());
    });

TEST_F(Startup, RefusalStillCreatesTheEmptySettingsKeysAndWritesNothing) {
    desktop.AddWindow("DigiAppWndClass");
    RunProgram();
    EXPECT_TRUE(desktop.KeyExists(kSection));
    EXPECT_EQ(desktop.registryWrites, 0);
}

TEST_F(Startup, AnotherFileNameNamesCaptionsAndSettingsKey) {
    desktop.modulePath = "D:\\Tools\\Launcher.EXE";
    desktop.SetString(kSection, "Program Executable", "ProToolsLE.exe"); // not seen under Launcher
    desktop.AddWindow("DigiAppWndClass");
    RunProgram();
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].caption, "Launcher");
    EXPECT_TRUE(desktop.KeyExists("Software\\Quorvane Software\\Launcher\\Pro Tools Location"));
}

TEST_F(Startup, UnreachableStoreStillChecksForTheDefaultEdition) {
    desktop.softwareUnreachable = true;
    desktop.AddWindow("DigiAppWndClass");
    RunProgram();
    ASSERT_EQ(desktop.messageBoxes.size(), 1u);
    EXPECT_FALSE(desktop.KeyExists("Software\\Quorvane Software"));
}

TEST_F(Startup, DialogOpensWithItsListFilledAndNothingSelected) {
    desktop.PressKey(5, sim::kVkEscape); // before the start timer's first tick
    RunProgram();
    sim::DialogRecord& dialog = Dialog();
    const sim::Control* list = dialog.Find(IDC_VERSION);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items, (std::vector<std::string>{"Pro Tools", "Pro Tools LE"}));
    EXPECT_EQ(list->selection, -1);
    EXPECT_EQ(Text(IDC_PATH), "Static");
    EXPECT_EQ(Text(IDC_MESSAGE), "");
    EXPECT_EQ(dialog.caption, "Kelvara");
    EXPECT_EQ(dialog.owner, nullptr);
    EXPECT_EQ(dialog.bigIcon, dialog.smallIcon);
    EXPECT_NE(dialog.bigIcon, nullptr);
    ASSERT_EQ(dialog.timerCalls.size(), 1u);
    EXPECT_EQ(dialog.timerCalls[0].id, 1u);
    EXPECT_EQ(dialog.timerCalls[0].interval, 10u);
    // Delay and Maximize are written back even when the user quits at once.
    EXPECT_EQ(desktop.Dword(kSection, "Program Delay"), 0u);
    EXPECT_EQ(desktop.Dword(kSection, "Maximize"), 0u);
    EXPECT_FALSE(desktop.Value(kSection, "Program Folder"));
    EXPECT_FALSE(desktop.Value(kSection, "Program Executable"));
}

struct EndingCase {
    const char* name;
    int key; // 0: the window's close request instead of a key
    int result;
};

class DialogEnding : public Startup, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(DialogEnding, EndsTheDialogAndTheProcessWithoutLaunching) {
    if (GetParam().key)
        desktop.PressKey(100, GetParam().key);
    else
        desktop.At(100, sim::Action::kClose);
    RunProgram();
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, GetParam().result);
    EXPECT_EQ(Dialog().endedAt, 100);
    EXPECT_TRUE(desktop.shellCalls.empty());
    EXPECT_TRUE(desktop.fileDialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, DialogEnding,
                         ::testing::Values(EndingCase{"Escape", sim::kVkEscape, IDCANCEL},
                                           EndingCase{"EnterOnList", sim::kVkReturn, IDOK},
                                           EndingCase{"Close", 0, IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, EnterOnBrowsePressesBrowseInsteadOfEnding) {
    desktop.Focus(100, IDC_BROWSE);
    desktop.PressKey(101, sim::kVkReturn);
    desktop.PressKey(200, sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(Dialog().endedAt, 200);
    EXPECT_EQ(Dialog().result, IDCANCEL);
}

TEST_F(Startup, SetTimerFailureIsReportedOnceAndTheDialogStaysUsable) {
    desktop.failingTimers = {1};
    desktop.AddFile("C:\\Other\\ProTools.exe");
    desktop.fileDialogAnswers = {{IDOK, "C:\\Other\\ProTools.exe"}};
    desktop.Click(500, IDC_BROWSE);
    RunProgram();
    ASSERT_GE(desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(desktop.messageBoxes[0].text, "SetTimer(1) failure.");
    EXPECT_EQ(desktop.messageBoxes[0].owner, Dialog().handle);
    EXPECT_EQ(desktop.messageBoxes.size(), 1u);
    // Browsing still reaches the launch.
    ASSERT_EQ(desktop.shellCalls.size(), 1u);
    EXPECT_EQ(desktop.shellCalls[0].file, "C:\\Other\\ProTools.exe");
}

TEST_F(Startup, SetTimerFailureLeavesTheOpenedLook) {
    desktop.failingTimers = {1};
    desktop.PressKey(2000, sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(Text(IDC_PATH), "Static");
    EXPECT_EQ(Text(IDC_MESSAGE), "");
    EXPECT_EQ(Dialog().Find(IDC_VERSION)->selection, -1);
}

} // namespace
