// Which executable the dialog decides on when it opens, and whether it launches or asks.
#include "settings/settings_names.h"
#include "launcher/launcher_dlg.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

// Runs the dialog by itself up to its first moment (it is closed before its start timer fires),
// so that its members can be read as the resolution left them.
class Resolution : public LauncherRun {
protected:
    // Files and stored values must be in place before this call. The Escape press is queued first,
    // because RunDialog comes back after the dialog has ended.
    void Resolve() {
        m_desktop.PressKey(0, platform::sim::kVkEscape);
        RunDialog(m_dlg);
    }

    // Built with the fixture, before a test body stores anything, so what a test sets up counts
    // because the dialog reads it on opening, not in its constructor. It outlives its window,
    // which lets CurrentChoice be read after RunDialog.
    CLauncherDlg m_dlg{m_reader, m_settings, m_log, m_events};
};

// One row of the resolution table: the store and the disk before the dialog opens, then the choice
// expected afterwards. A null stored value and an empty one are different inputs: a null folder
// gives the default folder, while an empty one leaves the bare file name as the path.
struct ResolutionCase {
    const char* name;
    const char* storedFolder; // nullptr: not stored
    const char* storedExe;    // nullptr: not stored
    std::vector<const char*> present;
    const char* exeName;
    // Can name another file than exeName. When both probes miss, the name falls back to
    // ProTools.exe while the path stays at the last one probed, which ends in ProToolsLE.exe.
    const char* fullPath;
    const char* wndClass;
    // Compared with the choice's edition: 1 for ProToolsLE.exe, 0 for ProTools.exe and also for a
    // name that is neither.
    int version;
    // True when a probe found something at the path; false means the user has to be asked.
    bool ready;
};

class ResolutionTable : public Resolution, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionTable, SetsTheMembersAsTheOutcomeRequires) {
    const ResolutionCase& c = GetParam();
    StoreLocation(c.storedFolder, c.storedExe);
    for (const char* path : c.present)
        m_desktop.AddFile(path);
    Resolve();
    // Read after the dialog has ended. The string checks below compare characters and respect
    // case, so a stored PROTOOLS.EXE must come back in that spelling.
    CLauncherDlg::Choice choice = m_dlg.CurrentChoice();
    EXPECT_STREQ(choice.exeName.GetString(), c.exeName);
    EXPECT_STREQ(choice.fullPath.GetString(), c.fullPath);
    EXPECT_STREQ(choice.wndClass.GetString(), c.wndClass);
    EXPECT_EQ(choice.edition, c.version);
    EXPECT_EQ(choice.ready, c.ready);
    // The probes never change the stored folder or executable.
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"),
              c.storedFolder ? std::optional<std::string>(c.storedFolder) : std::nullopt);
    // An empty optional stands for a value that is absent, which differs from a stored empty
    // string. In the EmptyExecutableName row the choice falls back to ProTools.exe, yet the store
    // must still hold the empty string.
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"),
              c.storedExe ? std::optional<std::string>(c.storedExe) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolutionTable,
    ::testing::Values(
        ResolutionCase{"DefaultPresent",
                       nullptr,
                       nullptr,
                       {kProTools},
                       "ProTools.exe",
                       kProTools,
                       "DigiAppWndClass",
                       0,
                       true},
        ResolutionCase{"OnlyLePresent",
                       nullptr,
                       nullptr,
                       {kProToolsLe},
                       "ProToolsLE.exe",
                       kProToolsLe,
                       "ProToolsMainWndClass",
                       1,
                       true},
        ResolutionCase{"NothingPresent",
                       nullptr,
                       nullptr,
                       {},
                       "ProTools.exe",
                       kProToolsLe,
                       "DigiAppWndClass",
                       0,
                       false},
        // A found LE executable is shown and watched as LE.
        ResolutionCase{"StoredLePresent",
                       nullptr,
                       "ProToolsLE.exe",
                       {kProToolsLe},
                       "ProToolsLE.exe",
                       kProToolsLe,
                       "ProToolsMainWndClass",
                       1,
                       true},
        ResolutionCase{"StoredNameInOtherCase",
                       nullptr,
                       "PROTOOLS.EXE",
                       {"C:\\Program Files\\Digidesign\\Pro Tools\\PROTOOLS.EXE"},
                       "PROTOOLS.EXE",
                       "C:\\Program Files\\Digidesign\\Pro Tools\\PROTOOLS.EXE",
                       "DigiAppWndClass",
                       0,
                       true},
        // The LE probe repeats the first one; the standard executable is never probed.
        ResolutionCase{"StoredLeMissingStandardPresent",
                       nullptr,
                       "ProToolsLE.exe",
                       {kProTools},
                       "ProTools.exe",
                       kProToolsLe,
                       "DigiAppWndClass",
                       0,
                       false},
        // Values that break the program rule count as a missing program: a broken folder is
        // probed for nothing, a broken name leaves only Pro Tools LE beside it.
        ResolutionCase{"FolderWithoutBackslash",
                       "D:\\PT",
                       "ProTools.exe",
                       {"D:\\PTProTools.exe", "D:\\PTProToolsLE.exe"},
                       "ProTools.exe",
                       "D:\\PTProToolsLE.exe",
                       "DigiAppWndClass",
                       0,
                       false},
        ResolutionCase{"EmptyFolder",
                       "",
                       "ProTools.exe",
                       {"ProTools.exe"},
                       "ProTools.exe",
                       "ProToolsLE.exe",
                       "DigiAppWndClass",
                       0,
                       false},
        ResolutionCase{
            "FolderOutOfProTools",
            "C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\",
            "notepad.exe",
            {"C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\notepad.exe"},
            "ProTools.exe",
            "C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\ProToolsLE.exe",
            "DigiAppWndClass",
            0,
            false},
        ResolutionCase{"UnknownNamePresent",
                       "D:\\PT\\",
                       "Launch.exe",
                       {"D:\\PT\\Launch.exe"},
                       "ProTools.exe",
                       "D:\\PT\\ProToolsLE.exe",
                       "DigiAppWndClass",
                       0,
                       false},
        ResolutionCase{
            "PathInTheName",
            "C:\\Program Files\\Digidesign\\Pro Tools\\",
            "..\\..\\..\\windows\\notepad.exe",
            {"C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\notepad.exe",
             kProTools},
            "ProTools.exe",
            kProToolsLe,
            "DigiAppWndClass",
            0,
            false},
        ResolutionCase{"LineBreakInTheName",
                       "D:\\PT\\",
                       "ProTools.exe\r\n",
                       {"D:\\PT\\ProTools.exe\r\n", "D:\\PT\\ProTools.exe"},
                       "ProTools.exe",
                       "D:\\PT\\ProToolsLE.exe",
                       "DigiAppWndClass",
                       0,
                       false},
        ResolutionCase{"BrokenNameLeBeside",
                       "D:\\PT\\",
                       "notepad.exe",
                       {"D:\\PT\\notepad.exe", "D:\\PT\\ProToolsLE.exe"},
                       "ProToolsLE.exe",
                       "D:\\PT\\ProToolsLE.exe",
                       "ProToolsMainWndClass",
                       1,
                       true},
        ResolutionCase{"EmptyExecutableName",
                       "D:\\PT\\",
                       "",
                       {},
                       "ProTools.exe",
                       "D:\\PT\\ProToolsLE.exe",
                       "DigiAppWndClass",
                       0,
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty name would start the folder itself: Explorer would open, and Kelvara count for ever.
TEST_F(Resolution, AnEmptyNameIsNoProgramThoughItsFolderExists) {
    for (bool zeroByte : {false, true}) {
        SCOPED_TRACE(zeroByte ? "zero byte" : "empty");
        m_desktop.AddFolder("D:\\PT");
        m_desktop.SetString(kSection, "Program Folder", "D:\\PT\\");
        m_desktop.SetValue(kSection, "Program Executable", 1,
                           zeroByte ? std::vector<std::uint8_t>{0} : std::vector<std::uint8_t>{});
        CLauncherDlg dlg{m_reader, m_settings, m_log, m_events};
        m_desktop.PressKey(0, platform::sim::kVkEscape);
        RunDialog(dlg);
        EXPECT_FALSE(dlg.CurrentChoice().ready);
        EXPECT_STREQ(dlg.CurrentChoice().fullPath.GetString(), "D:\\PT\\ProToolsLE.exe");
    }
}

// The probe asks whether the path exists, not whether it is a file, so a folder with that name
// makes the choice ready.
TEST_F(Resolution, AFolderBearingTheExecutablesNameCountsAsPresent) {
    m_desktop.AddFolder(kProTools);
    Resolve();
    EXPECT_TRUE(m_dlg.CurrentChoice().ready);
    EXPECT_STREQ(m_dlg.CurrentChoice().fullPath.GetString(), kProTools);
}

// Delay and Maximize are written back exactly as they were read, or as 0 when missing.
struct WriteBackCase {
    const char* name;
    // An empty optional leaves the value out of the store, which is not the same as storing 0.
    std::optional<std::uint32_t> delay;
    std::optional<std::uint32_t> maximize;
    // Stores Maximize as the text "1" instead of a number. The expected result is 0, so the text
    // is not converted.
    bool maximizeWrongType;
    std::uint32_t delayAfter;
    // The number is kept as it is, not reduced to 0 or 1: a stored 5 stays 5, though the choice
    // sees it as plain true.
    std::uint32_t maximizeAfter;
};

class WriteBack : public Resolution, public ::testing::WithParamInterface<WriteBackCase> {};

// Opening the dialog is enough to cause the write-back, since Resolve closes it before the start
// timer's first tick.
TEST_P(WriteBack, KeepsBothValuesInTheStore) {
    const WriteBackCase& c = GetParam();
    if (c.delay)
        m_desktop.SetDword(kSection, "Program Delay", *c.delay);
    if (c.maximize)
        m_desktop.SetDword(kSection, "Maximize", *c.maximize);
    // Comes after the numeric store, so in a row that set both, the string would replace the
    // number. The row that uses it leaves maximize empty.
    if (c.maximizeWrongType)
        m_desktop.SetString(kSection, "Maximize", "1");
    Resolve();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), c.delayAfter);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), c.maximizeAfter);
    EXPECT_EQ(m_dlg.CurrentChoice().maximize, c.maximizeAfter != 0);
}

// AllBitsSet covers the top of the 32-bit range: 0xFFFFFFFF must come back unchanged, neither
// capped nor taken for a missing value. In the wrong-type row the delay of 3 survives, so one bad
// value does not reset the other.
INSTANTIATE_TEST_SUITE_P(Table, WriteBack,
                         ::testing::Values(WriteBackCase{"Missing", {}, {}, false, 0, 0},
                                           WriteBackCase{"Kept", 100u, 5u, false, 100, 5},
                                           WriteBackCase{"AllBitsSet", 0xFFFFFFFFu, 0xFFFFFFFFu,
                                                         false, 0xFFFFFFFFu, 0xFFFFFFFFu},
                                           WriteBackCase{
                                               "WrongTypeReplacedByDefault", 3u, {}, true, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Resolution, EightByteDelayIsReplacedByAFourByteZero) {
    // Type 4 is REG_DWORD, which is four bytes long. Cut to its first four bytes, this data would
    // read as 5, so the expected 0 shows that a value of the wrong size is rejected whole.
    m_desktop.SetValue(kSection, "Program Delay", 4, {5, 0, 0, 0, 0, 0, 0, 0});
    Resolve();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 0u);
}

// Nothing is stored and no executable exists, so both probes miss and the dialog turns to asking.
TEST_F(Resolution, PromptAfterFindingNothing) {
    // Late enough for the start timer to have ticked and brought up the prompt; an Escape before
    // the first tick would leave the opening look.
    m_desktop.PressKey(5000, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_EQ(Text(IDC_PATH), " [Undefined]");
    EXPECT_EQ(Text(IDC_MESSAGE), "Kelvara needs you to indicate which\n\nversion of Pro Tools to "
                                 "launch and where it's installed\n\nHit ESCAPE to quit");
    // Entry 0 is "Pro Tools", in line with the edition 0 that the choice falls back to when
    // nothing is found.
    EXPECT_EQ(Dialog().Find(IDC_VERSION)->selection, 0);
    EXPECT_TRUE(Dialog().Find(IDC_BROWSE)->visible);
    EXPECT_TRUE(Dialog().Find(IDC_VERSION)->enabled);
    // With no timer left running, the dialog waits for the user and nothing can launch by itself.
    EXPECT_TRUE(Dialog().activeTimers.empty());
    EXPECT_TRUE(m_desktop.shellCalls.empty());
}

} // namespace
