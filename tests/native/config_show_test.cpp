// `show`: the settings as Kelvara reads them, what it starts, the placement file, Pro Tools.
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

class ConfigShow : public ConfigRun {
protected:
    // The line of standard output that starts with this label.
    std::string Line(const std::string& label) {
        std::size_t at = Out().find("\n" + label);
        if (at == std::string::npos)
            return "<no line " + label + ">";
        std::size_t end = Out().find('\n', at + 1);
        return Out().substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
};

TEST_F(ConfigShow, NothingStoredShowsTheDefaultsAndTheSetupPrompt) {
    ASSERT_EQ(Run({"show"}), 0);
    EXPECT_EQ(Out(),
              "Settings of Kelvara for this user (HKEY_CURRENT_USER\\Software\\Quorvane "
              "Software\\Kelvara\\Pro Tools Location):\n"
              "  Program Folder:     C:\\Program Files\\Digidesign\\Pro Tools\\ (default)\n"
              "  Program Executable: ProTools.exe (default)\n"
              "  Program Delay:      0: waits for the Pro Tools window (default)\n"
              "  Maximize:           off (0) (default)\n"
              "Program:    C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe (missing, and "
              "no ProToolsLE.exe beside it: Kelvara will ask which edition to start and where)\n"
              "Edition:    chosen at Kelvara's prompt (Pro Tools: DigiAppWndClass, Pro Tools LE: "
              "ProToolsMainWndClass)\n"
              "Placement:  C:\\ProToolsScrn.grb: missing\n"
              "Pro Tools:  not running\n"
              "Autostart:  off\n");
    EXPECT_EQ(Err(), "");
}

TEST_F(ConfigShow, CreatesNoKeyAndWritesNothing) {
    Run({"show"});
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));
    m_desktop.SetDword(kSection, "Program Delay", 3);
    int writes = m_desktop.registryWrites;
    Run({"show", "--app", "Other"});
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software\\Other"));
    EXPECT_EQ(m_desktop.registryWrites, writes);
    EXPECT_EQ(m_desktop.openKeys, 0);
}

TEST_F(ConfigShow, EachValueIsMarkedStoredDefaultOrUnusable) {
    m_desktop.SetString(kSection, "Program Folder", "D:\\PT\\");
    m_desktop.SetString(kSection, "Program Delay", "5"); // a string where a number belongs
    m_desktop.SetValue(kSection, "Maximize", 11, {1, 0, 0, 0, 0, 0, 0, 0}); // 8-byte number
    ASSERT_EQ(Run({"show"}), 0);
    EXPECT_EQ(Line("  Program Folder:"), "  Program Folder:     D:\\PT\\ (stored)");
    EXPECT_EQ(Line("  Program Executable:"), "  Program Executable: ProTools.exe (default)");
    EXPECT_EQ(Line("  Program Delay:"),
              "  Program Delay:      0: waits for the Pro Tools window (unusable: stored with the "
              "wrong type, treated as missing; default used)");
    EXPECT_EQ(Line("  Maximize:"),
              "  Maximize:           off (0) (unusable: stored with the wrong type, treated as "
              "missing; default used)");
}

TEST_F(ConfigShow, DelayIsShownAsStoredAndAsKelvaraCountsIt) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {5, "5: counts down 5 seconds (stored)"},
        {50, "50: counts down 50 seconds (stored)"},
        {80, "80, used as 50: counts down 50 seconds (stored)"},
        {0xFFFFFFFF, "4294967295, used as 0: waits for the Pro Tools window (stored)"},
    };
    for (const auto& c : cases) {
        m_desktop.SetDword(kSection, "Program Delay", c.first);
        Run({"show"});
        EXPECT_EQ(Line("  Program Delay:"), std::string("  Program Delay:      ") + c.second);
    }
    m_desktop.SetDword(kSection, "Maximize", 7);
    Run({"show"});
    EXPECT_EQ(Line("  Maximize:"), "  Maximize:           on (7) (stored)");
}

TEST_F(ConfigShow, ProgramAndEditionFollowKelvarasResolution) {
    InstallProTools(kProToolsLe);
    Run({"show"});
    EXPECT_EQ(Line("Program:"),
              "Program:    C:\\Program Files\\Digidesign\\Pro Tools\\ProToolsLE.exe (exists; "
              "C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe is missing, so Kelvara "
              "starts Pro Tools LE from the same folder)");
    EXPECT_EQ(Line("Edition:"),
              "Edition:    Pro Tools LE; Kelvara watches for window class ProToolsMainWndClass");

    // Pro Tools LE stored and gone: Kelvara looks for no other edition, so it asks even with
    // Pro Tools beside it, and show names no edition that is not missing.
    m_desktop.SetString(kSection, "Program Executable", "protoolsle.exe");
    m_desktop.RemoveFile(kProToolsLe);
    InstallProTools(kProTools);
    Run({"show"});
    EXPECT_EQ(Line("Program:"),
              "Program:    C:\\Program Files\\Digidesign\\Pro Tools\\protoolsle.exe (missing: "
              "Kelvara will ask which edition to start and where; beside a missing ProToolsLE.exe "
              "it looks for no other edition)");
    m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");

    Run({"show"});
    EXPECT_EQ(Line("Program:"),
              "Program:    C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe (exists)");
    EXPECT_EQ(Line("Edition:"),
              "Edition:    Pro Tools; Kelvara watches for window class DigiAppWndClass");

    m_desktop.AddFile("D:\\PT\\Custom.exe");
    m_desktop.SetString(kSection, "Program Folder", "D:\\PT\\");
    m_desktop.SetString(kSection, "Program Executable", "Custom.exe");
    Run({"show"});
    // Another program's name: Kelvara takes it as missing, and so does show.
    EXPECT_EQ(Line("Program:"),
              "Program:    D:\\PT\\Custom.exe (not usable: Kelvara starts only ProTools.exe or "
              "ProToolsLE.exe (any letter case); Kelvara will ask which edition to start and "
              "where)");
    EXPECT_EQ(Line("Edition:"), "Edition:    chosen at Kelvara's prompt (Pro Tools: "
                                "DigiAppWndClass, Pro Tools LE: ProToolsMainWndClass)");

    // An empty name names the folder, which exists: still no program.
    m_desktop.AddFolder("D:\\PT");
    m_desktop.SetValue(kSection, "Program Executable", 1, {0});
    Run({"show"});
    EXPECT_EQ(Line("Program:"), "Program:    D:\\PT\\ (not usable: the executable name is empty, "
                                "so the folder itself would be opened; Kelvara will ask which "
                                "edition to start and where)");

    // A policy's path as the name, with LE beside the user's folder.
    m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
    m_desktop.AddFile("D:\\PT\\ProToolsLE.exe");
    m_desktop.SetMachineString("Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location",
                               "Program Executable", "..\\Custom.exe");
    Run({"show"});
    EXPECT_EQ(Line("Program:"),
              "Program:    D:\\PT\\ProToolsLE.exe (exists; D:\\PT\\..\\Custom.exe is not usable: "
              "the executable name holds a path; it must be ProTools.exe or ProToolsLE.exe alone, "
              "with the folder in Program Folder; so Kelvara starts Pro Tools LE from the same "
              "folder)");
}

TEST_F(ConfigShow, PlacementFileInEachState) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool locked;
        const char* shown;
    };
    const Case cases[] = {
        {FileBytes(Placement(120, 100, 900, 640)), false,
         "Placement:  C:\\ProToolsScrn.grb: applies: normal rectangle (120,100)-(900,640), "
         "SW_SHOWNORMAL (1)"},
        {FileBytes(Placement(0, 0, 10, 10, 2)), false,
         "Placement:  C:\\ProToolsScrn.grb: applies: normal rectangle (0,0)-(10,10), "
         "SW_SHOWNORMAL (1): its stored SW_SHOWMINIMIZED (2) would minimise Pro Tools"},
        {std::vector<std::uint8_t>(43, 1), false,
         "Placement:  C:\\ProToolsScrn.grb: too short to apply (43 bytes of 44)"},
        {FileBytes(Placement(1, 2, 3, 4)), true,
         "Placement:  C:\\ProToolsScrn.grb: cannot be opened (another program holds it): not "
         "applied"},
    };
    m_desktop.SetDword(kSection, "Maximize", 1);
    for (const Case& c : cases) {
        m_desktop.AddFile(kPlacementFile, c.bytes);
        m_desktop.File(kPlacementFile)->locked = c.locked;
        Run({"show"});
        EXPECT_EQ(Line("Placement:"), c.shown);
    }
    m_desktop.File(kPlacementFile)->locked = false;
    m_desktop.SetDword(kSection, "Maximize", 0);
    Run({"show"});
    EXPECT_EQ(Line("Placement:"), "Placement:  C:\\ProToolsScrn.grb: applies: normal rectangle "
                                  "(1,2)-(3,4), SW_SHOWNORMAL (1) (Maximize is off: not used)");
    EXPECT_EQ(m_desktop.openFiles, 0);
}

TEST_F(ConfigShow, ProToolsRunsOnlyWhenTheWatchedClassHasAWindow) {
    InstallProTools(kProTools);
    m_desktop.AddWindow("ProToolsMainWndClass");  // the other edition's: Kelvara would not see it
    m_desktop.AddWindow("DigiAppWndClass", 0, 0); // closed already
    Run({"show"});
    EXPECT_EQ(Line("Pro Tools:"), "Pro Tools:  not running");
    m_desktop.AddWindow("DigiAppWndClass");
    Run({"show"});
    EXPECT_EQ(Line("Pro Tools:"), "Pro Tools:  running (a DigiAppWndClass window exists)");
}

} // namespace
