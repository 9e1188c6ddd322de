// Escape and Enter as the user types them, in every phase of the launch: they reach the launcher
// only while it, or one of its usable controls, has the keyboard focus.
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

struct KeyCase {
    const char* name;
    int key;
    unsigned delay; // "Program Delay"
    bool maximize;  // "Maximize", with Pro Tools showing a dialog of its own for a while
    bool browse;    // launched from the prompt with Browse rather than at start-up
    platform::sim::Millis typedAt; // in the phase the name gives
    const char* caption;           // shown then
    int result;
};

class KeyWhileLaunching : public LauncherRun, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyWhileLaunching, EndsTheLauncherAtOnceAndLeavesProToolsAlone) {
    const KeyCase& c = GetParam();
    m_desktop.SetDword(kSection, "Program Delay", c.delay);
    m_desktop.SetDword(kSection, "Maximize", c.maximize ? 1 : 0);
    m_desktop.AddFile(kPlacementFile, std::vector<std::uint8_t>(44, 1));
    std::string exe = c.browse ? "C:\\Elsewhere\\ProTools.exe" : kProTools;
    InstallProTools(exe, 2500);
    if (c.maximize) // gone a second after the key: a hand-over still running would place
        m_desktop.programs[platform::sim::Lower(exe)].push_back({"DigiDialogClass", 2500, 4500});
    if (c.browse) {
        m_desktop.fileDialogAnswers = {{IDOK, exe}};
        m_desktop.Click(100, IDC_BROWSE);
    }
    m_desktop.PressKey(c.typedAt, c.key);
    RunProgram();

    std::string shown;
    for (const platform::sim::CaptionChange& change : Dialog().captions) {
        if (change.at <= c.typedAt)
            shown = change.text;
    }
    EXPECT_EQ(shown, c.caption);
    EXPECT_EQ(m_desktop.keysLost, 0) << "the key found no focus";
    EXPECT_TRUE(Dialog().ended);
    EXPECT_EQ(Dialog().endedAt, c.typedAt);
    EXPECT_EQ(Dialog().result, c.result);
    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    for (const platform::sim::ForeignWindow& window : m_desktop.Windows())
        EXPECT_TRUE(window.placements.empty()) << window.className;
}

INSTANTIATE_TEST_SUITE_P(
    Phases, KeyWhileLaunching,
    ::testing::Values(KeyCase{"EscapeWhilePolling", platform::sim::kVkEscape, 0, false, false, 1500,
                              "Kelvara - 1", IDCANCEL},
                      KeyCase{"EnterWhilePolling", platform::sim::kVkReturn, 0, false, false, 1500,
                              "Kelvara - 1", IDOK},
                      KeyCase{"EscapeWhileCountingDown", platform::sim::kVkEscape, 5, false, false,
                              2500, "Kelvara - 4", IDCANCEL},
                      KeyCase{"EnterWhileCountingDown", platform::sim::kVkReturn, 5, false, false,
                              2500, "Kelvara - 4", IDOK},
                      KeyCase{"EscapeWhileWaitingToMaximize", platform::sim::kVkEscape, 0, true,
                              false, 6500, "Kelvara - Waiting to maximize", IDCANCEL},
                      KeyCase{"EscapeAfterBrowsing", platform::sim::kVkEscape, 0, false, true, 1500,
                              "Kelvara - 1", IDCANCEL},
                      KeyCase{"EnterAfterBrowsing", platform::sim::kVkReturn, 0, false, true, 1500,
                              "Kelvara - 1", IDOK}),
    [](const auto& info) { return std::string(info.param.name); });

// The keyboard stays with the launcher however the focus got where it is: the list clicked
// before the launch, or Browse reached with Tab and pressed with Enter.
TEST_F(LauncherRun, KeysStillWorkAfterTheListWasUsedAtThePrompt) {
    InstallProTools("C:\\Elsewhere\\ProToolsLE.exe", 5000, "ProToolsMainWndClass");
    m_desktop.fileDialogAnswers = {{IDOK, "C:\\Elsewhere\\ProToolsLE.exe"}};
    m_desktop.SelectRow(50, IDC_VERSION, 1);
    m_desktop.Focus(60, IDC_BROWSE);
    m_desktop.PressKey(70, platform::sim::kVkReturn); // presses Browse: the file chosen launches
    m_desktop.PressKey(2000, platform::sim::kVkEscape);
    RunProgram();

    EXPECT_EQ(m_desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(Dialog().endedAt, 2000);
    EXPECT_EQ(m_desktop.keysLost, 0);
}

} // namespace
