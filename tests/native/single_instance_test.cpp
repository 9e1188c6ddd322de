// One launcher per user session: a second one, started while the first waits for Pro Tools,
// shows the first and ends without starting anything or touching a setting.
#include "tests/native/fixture.h"

#include "platform/instance.h"

namespace {

using namespace testsupport;

constexpr const char kLock[] = "Local\\Kelvara.Launcher";

class SingleLauncher : public LauncherRun {
protected:
    // Another launcher (under any file name) runs and shows its dialog.
    HWND OtherLauncherRuns() {
        m_desktop.heldLocks.insert(kLock);
        HWND dialog = m_desktop.AddWindow("#32770");
        m_desktop.Window(dialog)->mark = CLauncherDlg::kWindowMark;
        return dialog;
    }

    int RunProgramForExitCode() {
        CLauncherApp app;
        return app.Run();
    }
};

struct SecondStart {
    const char* name;
    const char* modulePath; // of the second launcher
    bool proToolsWindow;    // Pro Tools has already shown its main window
};

class SecondLauncher : public SingleLauncher, public ::testing::WithParamInterface<SecondStart> {};

TEST_P(SecondLauncher, BringsTheFirstToTheFrontAndStartsNothing) {
    m_desktop.modulePath = GetParam().modulePath;
    InstallProTools(kProTools, 0);
    if (GetParam().proToolsWindow)
        m_desktop.AddWindow("DigiAppWndClass");
    HWND first = OtherLauncherRuns();

    EXPECT_EQ(RunProgramForExitCode(), 0);
    EXPECT_EQ(m_desktop.broughtToFront, std::vector<HWND>{first});
    EXPECT_TRUE(m_desktop.Dialogs().empty());
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software")) << "a setting was touched";
    EXPECT_EQ(m_desktop.heldLocks, std::set<std::string>{kLock}) << "the first keeps its lock";
}

INSTANTIATE_TEST_SUITE_P(Starts, SecondLauncher,
                         ::testing::Values(SecondStart{"SameName", kLauncherPath, false},
                                           SecondStart{"RenamedCopy", "D:\\Tools\\Launcher.exe",
                                                       false},
                                           SecondStart{"ProToolsAlreadyUp", kLauncherPath, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lock is one name whatever the executable is called, held while the launcher runs and let
// go when it ends, also after refusing because Pro Tools runs.
TEST_F(SingleLauncher, HoldsOneSessionLockForTheLengthOfItsRun) {
    for (const char* path : {kLauncherPath, "D:\\Tools\\Launcher.exe"}) {
        m_desktop.modulePath = path;
        m_desktop.PressKey(m_desktop.Now() + 100, platform::sim::kVkEscape);
        RunProgram();
    }
    m_desktop.AddWindow("DigiAppWndClass");
    RunProgram();

    EXPECT_EQ(m_desktop.lockRequests, (std::vector<std::string>{kLock, kLock, kLock}));
    EXPECT_TRUE(m_desktop.heldLocks.empty());
    EXPECT_EQ(m_desktop.Dialogs().size(), 2u);
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    EXPECT_EQ(m_desktop.messageBoxes[0].text, "Pro Tools is already running ");
}

// While the first launcher tells that Pro Tools runs already, it still holds the lock: a second
// start brings that box to the front and starts nothing. Once the box is answered nothing is
// left marked, and a box shown later carries no mark.
TEST_F(SingleLauncher, SecondStartWhileTheRefusalShowsBringsTheBoxToTheFront) {
    InstallProTools(kProTools, 0);
    m_desktop.AddWindow("DigiAppWndClass");
    int secondExit = -1;
    // The second launcher is another process, with an application object of its own.
    m_desktop.whileMessageBoxShows = [&] { secondExit = RunProgramForExitCode(); };
    RunProgram();

    EXPECT_EQ(secondExit, 0);
    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u) << "the second launcher showed a box";
    const platform::sim::MessageBoxShown& box = m_desktop.messageBoxes[0];
    EXPECT_EQ(box.text, "Pro Tools is already running ");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(m_desktop.broughtToFront, std::vector<HWND>{box.handle});
    EXPECT_TRUE(m_desktop.Dialogs().empty());
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_EQ(m_desktop.lockRequests, (std::vector<std::string>{kLock, kLock}));
    EXPECT_TRUE(m_desktop.heldLocks.empty());

    EXPECT_FALSE(platform::BringMarkedWindowToFront(CLauncherDlg::kWindowMark));
    AfxMessageBox("shown after the refusal");
    EXPECT_EQ(m_desktop.messageBoxes.back().mark, "");
    EXPECT_EQ(m_desktop.broughtToFront.size(), 1u);
}

// A launcher dialog that notes its mark as its window is destroyed.
class DestroyWatchDlg : public CLauncherDlg {
public:
    DestroyWatchDlg(const SettingsReader& reader, const SettingsStore& store, LaunchLog& log,
                          RunEvents& events,
                    platform::sim::Desktop& desktop)
        : CLauncherDlg(reader, store, log, events), m_desktop(desktop) {}
    void OnDestroy() override {
        markBefore = MarkNow();
        CLauncherDlg::OnDestroy();
        markAfter = MarkNow();
        windowStillThere = m_hWnd != nullptr && m_desktop.DialogOf(m_hWnd) != nullptr;
    }
    std::string markBefore = "<not destroyed>";
    std::string markAfter = "<not destroyed>";
    bool windowStillThere = false;

private:
    std::string MarkNow() {
        platform::sim::DialogRecord* record = m_desktop.DialogOf(m_hWnd);
        return record ? record->mark : "<no window>";
    }
    platform::sim::Desktop& m_desktop;
};

// Marked while it runs, so that a second launcher finds it; the mark goes while the window still
// exists, since the system leaves a property behind on a destroyed window.
TEST_F(SingleLauncher, MarksItsDialogWhileItRunsAndUnmarksItBeforeItIsDestroyed) {
    m_desktop.PressKey(100, platform::sim::kVkEscape);
    DestroyWatchDlg dlg(m_reader, m_settings, m_log, m_events, m_desktop);
    RunDialog(dlg);
    EXPECT_EQ(dlg.markBefore, CLauncherDlg::kWindowMark);
    EXPECT_EQ(dlg.markAfter, "");
    EXPECT_TRUE(dlg.windowStillThere);
    EXPECT_EQ(Dialog().mark, "");
}

} // namespace
