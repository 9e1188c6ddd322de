// From the start of the process to the open dialog: the refusal of a second Pro Tools, the
// application name, the settings keys, and the dialog's first state and ways of ending.
#include "tests/native/case_name.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

class Startup : public LauncherRun {};

// The stored name decides which window class is looked for, and runningClass is the one window
// that exists. The start is refused when the two agree.
struct RefusalCase {
    const char* storedExe; // nullptr: nothing stored
    const char* runningClass;
    bool refused;
};

class StartupRefusal : public Startup, public ::testing::WithParamInterface<RefusalCase> {};

// The check goes by the stored name before any file is probed, so no row needs an executable on
// the disk.
TEST_P(StartupRefusal, RefusesOnlyWhenTheEditionsMainWindowExists) {
    const RefusalCase& c = GetParam();
    if (c.storedExe)
        m_desktop.SetString(kSection, "Program Executable", c.storedExe);
    m_desktop.AddWindow(c.runningClass);
    // Ends the dialog in the rows that are not refused. In a refused row no dialog opens, so the
    // key press has no effect.
    m_desktop.PressKey(100, platform::sim::kVkEscape);
    RunProgram();

    if (c.refused) {
        ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
        EXPECT_EQ(m_desktop.messageBoxes[0].text, "Pro Tools is already running ");
        EXPECT_EQ(m_desktop.messageBoxes[0].caption, "Kelvara");
        // The box comes up before any dialog exists, so it has no owner window.
        EXPECT_EQ(m_desktop.messageBoxes[0].owner, nullptr);
        EXPECT_EQ(m_desktop.messageBoxes[0].style, unsigned{kMbOk | kMbIconExclamation});
        EXPECT_TRUE(m_desktop.Dialogs().empty());
    } else {
        EXPECT_TRUE(m_desktop.messageBoxes.empty());
        EXPECT_EQ(m_desktop.Dialogs().size(), 1u);
    }
    EXPECT_TRUE(m_desktop.shellCalls.empty());
}

// With nothing stored, the class is that of ProTools.exe, DigiAppWndClass. Case does not matter,
// as "protools.exe" shows. Other names, the empty one included, go with ProToolsMainWndClass. That
// differs from the dialog's fallback, which returns to DigiAppWndClass once its probes miss.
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
        // A std::string cannot be built from a null pointer, so the row with nothing stored gets a
        // word of its own.
        std::string stored = info.param.storedExe ? info.param.storedExe : "NothingStored";
        // Test names may hold just letters, digits and underscores and must be unique, so the file
        // names with their dots go through CaseName.
        return CaseName(info.index, (stored + " " + info.param.runningClass).c_str());
    });

TEST_F(Startup, RefusalStillCreatesTheEmptySettingsKeysAndWritesNothing) {
    m_desktop.AddWindow("DigiAppWndClass");
    RunProgram();
    EXPECT_TRUE(m_desktop.KeyExists(kSection));
    // Counts values written, not keys created. The Delay and Maximize write-back belongs to the
    // dialog, which a refusal never reaches.
    EXPECT_EQ(m_desktop.registryWrites, 0);
}

TEST_F(Startup, AnotherFileNameNamesCaptionsAndSettingsKey) {
    // The name is the file name without folder and extension, and the upper-case ".EXE" is dropped
    // too.
    m_desktop.modulePath = "D:\\Tools\\Launcher.EXE";
    // Had this value been read, the check would look for ProToolsMainWndClass and find nothing.
    // The box below therefore also proves that the settings key follows the file name.
    m_desktop.SetString(kSection, "Program Executable",
                        "ProToolsLE.exe"); // not seen under Launcher
    m_desktop.AddWindow("DigiAppWndClass");
    RunProgram();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(m_desktop.messageBoxes[0].caption, "Launcher");
    EXPECT_TRUE(m_desktop.KeyExists("Software\\Quorvane Software\\Launcher\\Pro Tools Location"));
}

// With no store to read, the name defaults to ProTools.exe, so a DigiAppWndClass window still
// causes the refusal.
TEST_F(Startup, UnreachableStoreStillChecksForTheDefaultEdition) {
    m_desktop.softwareUnreachable = true;
    m_desktop.AddWindow("DigiAppWndClass");
    RunProgram();
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
}

TEST_F(Startup, DialogOpensWithItsListFilledAndNothingSelected) {
    m_desktop.PressKey(5, platform::sim::kVkEscape); // before the start timer's first tick
    RunProgram();
    platform::sim::DialogRecord& dialog = Dialog();
    const platform::sim::Control* list = dialog.Find(IDC_VERSION);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items, (std::vector<std::string>{"Pro Tools", "Pro Tools LE"}));
    // -1 means that no entry is selected; the start timer has not ticked yet, and it is the ticks
    // that move the dialog on from this look.
    EXPECT_EQ(list->selection, -1);
    EXPECT_EQ(Text(IDC_PATH), "Static");
    EXPECT_EQ(Text(IDC_MESSAGE), "");
    EXPECT_EQ(dialog.caption, "Kelvara");
    EXPECT_EQ(dialog.owner, nullptr);
    EXPECT_EQ(dialog.bigIcon, dialog.smallIcon);
    // Needed beside the comparison above, which two null icons would also pass.
    EXPECT_NE(dialog.bigIcon, nullptr);
    ASSERT_EQ(dialog.timerCalls.size(), 1u);
    EXPECT_EQ(dialog.timerCalls[0].id, 1u);
    EXPECT_EQ(dialog.timerCalls[0].interval, 10u);
    // Delay and Maximize are written back even when the user quits at once.
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 0u);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 0u);
    // The folder and name in use here are defaults, and defaults are not written to the store.
    EXPECT_FALSE(m_desktop.Value(kSection, "Program Folder"));
    EXPECT_FALSE(m_desktop.Value(kSection, "Program Executable"));
}

struct EndingCase {
    const char* name;
    int key; // 0: the window's close request instead of a key
    int result;
};

class DialogEnding : public Startup, public ::testing::WithParamInterface<EndingCase> {};

// Each input comes at 100, and the dialog must end at that same moment with the result of its row.
TEST_P(DialogEnding, EndsTheDialogAndTheProcessWithoutLaunching) {
    if (GetParam().key)
        m_desktop.PressKey(100, GetParam().key);
    else
        m_desktop.At(100, platform::sim::Action::kClose);
    RunProgram();
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().result, GetParam().result);
    EXPECT_EQ(Dialog().endedAt, 100);
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_TRUE(m_desktop.fileDialogs.empty());
}

// Enter ends the dialog with IDOK and the other two with IDCANCEL, but none of them starts a
// program.
INSTANTIATE_TEST_SUITE_P(Table, DialogEnding,
                         ::testing::Values(EndingCase{"Escape", platform::sim::kVkEscape, IDCANCEL},
                                           EndingCase{"EnterOnList", platform::sim::kVkReturn,
                                                      IDOK},
                                           EndingCase{"Close", 0, IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.name); });

// The focus has to move before Enter is pressed, because Enter acts on the focused button. No
// answer is queued for the file dialog, so the launcher's dialog stays open until Escape at 200.
TEST_F(Startup, EnterOnBrowsePressesBrowseInsteadOfEnding) {
    m_desktop.Focus(100, IDC_BROWSE);
    m_desktop.PressKey(101, platform::sim::kVkReturn);
    m_desktop.PressKey(200, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(m_desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(Dialog().endedAt, 200);
    EXPECT_EQ(Dialog().result, IDCANCEL);
}

// No Escape is queued: the run ends because browsing leads to a launch, even though the start
// timer never ran.
TEST_F(Startup, SetTimerFailureIsReportedOnceAndTheDialogStaysUsable) {
    m_desktop.failingTimers = {1};
    m_desktop.AddFile("C:\\Other\\ProTools.exe");
    // Queued before the run, since the file dialog takes its answer when the click at 500 opens
    // it. The chosen file also exists on the disk.
    m_desktop.fileDialogAnswers = {{IDOK, "C:\\Other\\ProTools.exe"}};
    m_desktop.Click(500, IDC_BROWSE);
    RunProgram();
    // Stops the test before messageBoxes[0] is read from an empty list; the exact count further
    // down checks that the failure is told once.
    ASSERT_GE(m_desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(m_desktop.messageBoxes[0].text, "SetTimer(1) failure.");
    // Unlike the refusal box, this one belongs to the dialog, which is already open when the timer
    // fails.
    EXPECT_EQ(m_desktop.messageBoxes[0].owner, Dialog().handle);
    EXPECT_EQ(m_desktop.messageBoxes.size(), 1u);
    // Browsing still reaches the launch.
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, "C:\\Other\\ProTools.exe");
}

TEST_F(Startup, SetTimerFailureLeavesTheOpenedLook) {
    m_desktop.failingTimers = {1};
    // At 2000 a working 10 ms timer would long have ticked and replaced the opening texts. They
    // stay because nothing else moves the dialog on without the user.
    m_desktop.PressKey(2000, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(Text(IDC_PATH), "Static");
    EXPECT_EQ(Text(IDC_MESSAGE), "");
    EXPECT_EQ(Dialog().Find(IDC_VERSION)->selection, -1);
}

} // namespace
