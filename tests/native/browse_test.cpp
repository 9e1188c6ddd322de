// The setup prompt's controls: the edition list, and Browse with its file dialog, which either
// launches the chosen edition or asks again.
#include <functional>

#include "settings/settings_names.h"
#include "launcher/launcher_dlg.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

constexpr const char kPromptMessage[] =
    "Kelvara needs you to indicate which\n\nversion of Pro Tools "
    "to launch and where it's installed\n\nHit ESCAPE to quit";

// A launcher dialog whose paint message runs a step of the test: the user installing Pro Tools
// while the prompt is up.
class PromptDlg : public CLauncherDlg {
public:
    PromptDlg(const SettingsReader& reader, const SettingsStore& store, LaunchLog& log,
              RunEvents& events)
        : CLauncherDlg(reader, store, log, events) {}
    void OnPaint() override {
        if (onPaint)
            onPaint();
    }
    std::function<void()> onPaint;
};

// Nothing is installed where the settings point, so the dialog shows the prompt at 10 ms.
class Browse : public LauncherRun {
protected:
    void Run() { RunDialog(m_dlg); }

    void ExpectPrompt(int selection) {
        EXPECT_EQ(Text(IDC_PATH), " [Undefined]");
        EXPECT_EQ(Text(IDC_MESSAGE), kPromptMessage);
        const platform::sim::Control* list = Dialog().Find(IDC_VERSION);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->selection, selection);
        EXPECT_TRUE(list->enabled);
        EXPECT_TRUE(Dialog().Find(IDC_BROWSE)->visible);
        EXPECT_TRUE(m_desktop.shellCalls.empty());
        EXPECT_TRUE(Dialog().captions.empty());
    }

    PromptDlg m_dlg{m_reader, m_settings, m_log, m_events};
};

TEST_F(Browse, FileDialogAsksForAnExecutableOwnedByTheLauncher) {
    m_desktop.Click(100, IDC_BROWSE);
    m_desktop.PressKey(200, platform::sim::kVkEscape);
    Run();

    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    const platform::sim::FileDialogShown& shown = m_desktop.fileDialogs[0];
    static const char kFilter[] = "Executable Files (*.exe)\0*.exe\0All Files (*.*)\0*.*\0\0";
    EXPECT_EQ(shown.filter, std::string(kFilter, sizeof kFilter - 1));
    EXPECT_EQ(shown.defaultExt, "exe");
    EXPECT_EQ(shown.fileName, "ProTools.exe");
    EXPECT_EQ(shown.flags, 0x100Cu);
    EXPECT_EQ(shown.owner, Dialog().handle);
    EXPECT_EQ(shown.at, 100);
}

// Rows chosen in the list before Browse: the edition, executable name and window class follow the
// last row; the path and the prompt stay as they were.
struct RowsCase {
    const char* name;
    const char* storedExe; // nullptr: not stored
    std::vector<int> rows;
    int version;
    const char* exeName;
    const char* wndClass;
};

class EditionRows : public Browse, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(EditionRows, FollowTheLastRowChosen) {
    const RowsCase& c = GetParam();
    if (c.storedExe)
        m_desktop.SetString(kSection, "Program Executable", c.storedExe);
    platform::sim::Millis at = 100;
    for (int row : c.rows)
        m_desktop.SelectRow(at++, IDC_VERSION, row);
    m_desktop.Click(200, IDC_BROWSE);
    m_desktop.PressKey(300, platform::sim::kVkEscape);
    Run();

    CLauncherDlg::Choice choice = m_dlg.CurrentChoice();
    EXPECT_EQ(choice.edition, c.version);
    EXPECT_STREQ(choice.exeName.GetString(), c.exeName);
    EXPECT_STREQ(choice.wndClass.GetString(), c.wndClass);
    EXPECT_STREQ(choice.fullPath.GetString(), kProToolsLe); // the last path probed
    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(m_desktop.fileDialogs[0].fileName, c.exeName);
    ExpectPrompt(c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditionRows,
    ::testing::Values(
        RowsCase{"NoneChosen", nullptr, {}, 0, "ProTools.exe", "DigiAppWndClass"},
        RowsCase{"Le", nullptr, {1}, 1, "ProToolsLE.exe", "ProToolsMainWndClass"},
        RowsCase{"LeThenStandard", nullptr, {1, 0}, 0, "ProTools.exe", "DigiAppWndClass"},
        RowsCase{"StandardTwice", nullptr, {0, 0}, 0, "ProTools.exe", "DigiAppWndClass"},
        // A missing stored name gives way to the standard one at the prompt.
        RowsCase{"StoredNameMissing", "Start.exe", {}, 0, "ProTools.exe", "DigiAppWndClass"},
        RowsCase{"StoredLeMissingThenLe",
                 "ProToolsLE.exe",
                 {1},
                 1,
                 "ProToolsLE.exe",
                 "ProToolsMainWndClass"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file chosen in the file dialog: a present Pro Tools executable is launched as the edition its
// name says, whatever row the list showed; anything else brings the prompt back.
struct ChoiceCase {
    const char* name;
    int row; // chosen in the list before Browse; -1: none
    const char* chosen;
    bool present;
    int launchedEdition; // -1: not launched
};

class BrowseChoice : public Browse, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BrowseChoice, LaunchesAPresentProToolsExecutableElsePromptsAgain) {
    const ChoiceCase& c = GetParam();
    const char* mainClass = c.launchedEdition == 1 ? "ProToolsMainWndClass" : "DigiAppWndClass";
    if (c.present)
        InstallProTools(c.chosen, 490, mainClass); // its main window shows at 590
    m_desktop.fileDialogAnswers = {{IDOK, c.chosen}};
    if (c.row >= 0)
        m_desktop.SelectRow(50, IDC_VERSION, c.row);
    m_desktop.Click(100, IDC_BROWSE);
    m_desktop.PressKey(60 * 1000, platform::sim::kVkEscape);
    Run();

    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    if (c.launchedEdition < 0) {
        ExpectPrompt(c.row < 0 ? 0 : c.row);
        EXPECT_EQ(Dialog().endedAt, 60 * 1000);
        return;
    }
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, c.chosen);
    EXPECT_EQ(m_desktop.shellCalls[0].at, 100);
    EXPECT_EQ(Text(IDC_PATH), c.chosen);
    EXPECT_EQ(Dialog().Find(IDC_VERSION)->selection, c.launchedEdition);
    EXPECT_EQ(m_dlg.CurrentChoice().edition, c.launchedEdition);
    // The poll watches the launched edition's class: it finds the window at its first tick.
    ASSERT_FALSE(Dialog().captions.empty());
    EXPECT_EQ(Dialog().captions[0].text, "Kelvara - 1");
    EXPECT_EQ(Dialog().endedAt, 100 + 1000 + 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrowseChoice,
    ::testing::Values(
        ChoiceCase{"Standard", -1, "D:\\PT\\ProTools.exe", true, 0},
        ChoiceCase{"LeWhileTheListShowsStandard", 0, "D:\\PT\\ProToolsLE.exe", true, 1},
        ChoiceCase{"StandardWhileTheListShowsLe", 1, "D:\\PT\\ProTools.exe", true, 0},
        ChoiceCase{"LeInOtherCase", -1, "D:\\PT\\pROTOOLSle.EXE", true, 1},
        ChoiceCase{"AtTheDriveRoot", -1, "E:\\ProTools.exe", true, 0},
        ChoiceCase{"OtherName", -1, "D:\\PT\\Start.exe", true, -1},
        ChoiceCase{"OtherNameWithLeRow", 1, "D:\\PT\\Start.exe", true, -1},
        ChoiceCase{"NameWithASuffix", -1, "D:\\PT\\ProTools.exe.lnk", true, -1},
        ChoiceCase{"NameInTheFolderPartOnly", -1, "D:\\ProTools.exe\\Start.exe", true, -1},
        ChoiceCase{"Missing", -1, "D:\\PT\\ProTools.exe", false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The path judged after a cancel may name a folder that bears the executable's name; starting it
// would open a folder window, so the prompt comes back, as "set exe" refuses it.
TEST_F(Browse, AFolderNamedLikeTheExecutableIsNotLaunched) {
    // At the prompt, a folder appears at the path start-up left, where it found nothing.
    m_desktop.At(50, platform::sim::Action::kPaint);
    m_dlg.onPaint = [&] { m_desktop.AddFolder(kProToolsLe); };
    m_desktop.fileDialogAnswers = {{IDCANCEL, ""}};
    m_desktop.Click(100, IDC_BROWSE);
    m_desktop.PressKey(200, platform::sim::kVkEscape);
    Run();
    EXPECT_STREQ(m_dlg.CurrentChoice().fullPath.GetString(), kProToolsLe);
    ExpectPrompt(0);
}

TEST_F(Browse, CancelWithNothingNewPromptsAgainAndBrowseStillWorks) {
    InstallProTools("D:\\PT\\ProTools.exe", 0);
    m_desktop.fileDialogAnswers = {{IDCANCEL, ""}, {IDOK, "D:\\PT\\ProTools.exe"}};
    m_desktop.Click(100, IDC_BROWSE);
    m_desktop.At(200, platform::sim::Action::kPaint); // only looks
    m_desktop.Click(300, IDC_BROWSE);
    m_dlg.onPaint = [&] {
        ExpectPrompt(0);
        EXPECT_STREQ(m_dlg.CurrentChoice().fullPath.GetString(), kProToolsLe);
    };
    Run();

    ASSERT_EQ(m_desktop.fileDialogs.size(), 2u);
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, "D:\\PT\\ProTools.exe");
    EXPECT_EQ(m_desktop.shellCalls[0].at, 300);
}

TEST_F(Browse, CancelLaunchesTheProbedPathOnceItHasAppeared) {
    // The prompt came up because folder + ProToolsLE.exe was missing; then the user installs it.
    m_desktop.At(100, platform::sim::Action::kPaint);
    m_desktop.Click(200, IDC_BROWSE); // and cancels
    m_dlg.onPaint = [&] { InstallProTools(kProToolsLe, 490, "ProToolsMainWndClass"); };
    Run();

    ASSERT_EQ(m_desktop.fileDialogs.size(), 1u);
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, kProToolsLe);
    EXPECT_EQ(Dialog().Find(IDC_VERSION)->selection, 1); // the list showed row 0 before
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), std::string("ProToolsLE.exe"));
    // Watched as LE: its main window, up at 690, is found at the first tick.
    EXPECT_EQ(Dialog().endedAt, 200 + 1000 + 3000);
}

TEST_F(Browse, CancelJudgesAgainTheFileChosenBefore) {
    // First choice: a Pro Tools executable not there yet. The chosen path is kept, not the name.
    m_desktop.fileDialogAnswers = {{IDOK, "D:\\PT\\ProTools.exe"}, {IDCANCEL, ""}};
    m_desktop.Click(100, IDC_BROWSE);
    m_desktop.At(150, platform::sim::Action::kPaint);
    m_desktop.Click(200, IDC_BROWSE);
    m_dlg.onPaint = [&] {
        ExpectPrompt(0);
        InstallProTools("D:\\PT\\ProTools.exe", 0);
    };
    Run();

    ASSERT_EQ(m_desktop.fileDialogs.size(), 2u);
    EXPECT_EQ(m_desktop.fileDialogs[1].fileName, "ProTools.exe");
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, "D:\\PT\\ProTools.exe");
    EXPECT_EQ(m_desktop.shellCalls[0].at, 200);
}

} // namespace
