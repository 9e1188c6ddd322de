// `capture`: the running Pro Tools window's placement, written where Kelvara reads it, and every
// way that can fail without harming the file already there.
#include "model/captured_desktop.h"
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

class ConfigCapture : public ConfigRun {
protected:
    // A Pro Tools main window of this class, placed as given (in display pixels).
    platform::sim::ForeignWindow* ProToolsWindow(const PlacementRecord& placement,
                                                 const char* wndClass = "DigiAppWndClass") {
        HWND handle = m_desktop.AddWindow(wndClass);
        // The handle is turned into the window itself so that a test can go on changing the
        // placement through the returned pointer, as the minimised-window test does between runs.
        platform::sim::ForeignWindow* window = m_desktop.Window(handle);
        window->current = placement;
        return window;
    }

    // The record written first, which the placements after it must begin with.
    PlacementRecord Written(const std::string& path = kPlacementFile) {
        std::vector<std::uint8_t> bytes = FileContent(path);
        PlacementSet set;
        EXPECT_TRUE(ReadPlacementSet(bytes.data(), bytes.size(), &set));
        EXPECT_EQ(set.part, DesktopPart::kDesktops);
        return set.latest;
    }

    // A failed capture must leave three things as they were: the bytes of the old file, the folder
    // around it (no half-written file left beside it) and the count of open files. A kept file
    // alone would not show a leaked handle or a stray temporary file.
    void ExpectOldFileKept(const std::vector<std::uint8_t>& old) {
        EXPECT_EQ(FileContent(kPlacementFile), old);
        EXPECT_EQ(FilesBeside(kPlacementFile), std::vector<std::string>{});
        EXPECT_EQ(m_desktop.openFiles, 0);
    }

    // The rectangle (1,1)-(2,2) is given to no window in these tests, so a file that was
    // overwritten by mistake cannot compare equal to this one.
    const std::vector<std::uint8_t> m_oldFile = FileBytes(Placement(1, 1, 2, 2));
};

TEST_F(ConfigCapture, WritesTheWindowsPlacementAsKelvaraAppliesIt) {
    InstallProTools(kProTools);
    PlacementRecord shown = Placement(200, 150, 700, 550, 3);
    shown.length = 0; // the system's record says nothing of its length; the file says 44
    shown.flags = 2;
    shown.maxX = -4;
    shown.maxY = -5;
    ProToolsWindow(shown);
    m_desktop.AddFile(kPlacementFile, m_oldFile);

    ASSERT_EQ(Run({"capture"}), 0) << Err();
    PlacementRecord written = Written();
    EXPECT_EQ(written.length, 44u);
    EXPECT_EQ(written.flags, 2u);
    EXPECT_EQ(written.showCmd, 3u);
    EXPECT_EQ(written.maxX, -4);
    EXPECT_EQ(written.maxY, -5);
    EXPECT_EQ(written.minX, -1);
    EXPECT_EQ(written.left, 200);
    EXPECT_EQ(written.top, 150);
    EXPECT_EQ(written.right, 700);
    EXPECT_EQ(written.bottom, 550);
    EXPECT_EQ(Out(), "Captured the Pro Tools window of class DigiAppWndClass (C:\\Program "
                     "Files\\Digidesign\\Pro Tools\\ProTools.exe, the program Kelvara starts "
                     "for this account): normal rectangle "
                     "(200,150)-(700,550), SW_SHOWMAXIMIZED (3), on 1 monitor, 1920x1080\n"
                     "Wrote C:\\ProToolsScrn.grb (220 bytes, 1 placement).\n");
    EXPECT_EQ(Err(), "");
    EXPECT_EQ(FilesBeside(kPlacementFile), std::vector<std::string>{});
    EXPECT_EQ(m_desktop.dpiUnawareScopes, 0) << "the DPI scope outlived the read";
    // The machine's file is every user's: only administrators may change it.
    EXPECT_TRUE(m_desktop.File(kPlacementFile)->machineWide);
}

TEST_F(ConfigCapture, LooksForTheClassKelvaraWatches) {
    // Kelvara would start ProToolsLE.exe: its window is the one placed, not Pro Tools'.
    InstallProTools(kProToolsLe);
    ProToolsWindow(Placement(0, 0, 100, 100));
    ProToolsWindow(Placement(10, 20, 300, 400), "ProToolsMainWndClass");
    ASSERT_EQ(Run({"capture"}), 0) << Err();
    EXPECT_EQ(Written().right, 300);
    EXPECT_NE(Out().find("of class ProToolsMainWndClass (C:\\Program Files\\Digidesign\\Pro "
                         "Tools\\ProToolsLE.exe, the program Kelvara starts for this account)"),
              std::string::npos)
        << Out();
}

TEST_F(ConfigCapture, WithoutAnExecutableEitherEditionsWindowIsTaken) {
    // Kelvara would ask for the edition at start: whichever Pro Tools runs is the one wanted.
    ProToolsWindow(Placement(10, 20, 300, 400), "ProToolsMainWndClass");
    // No InstallProTools call precedes this run, so no executable settles which class to look for,
    // and the window of the second class must still be found.
    ASSERT_EQ(Run({"capture"}), 0) << Err();
    EXPECT_EQ(Written().bottom, 400);
}

TEST_F(ConfigCapture, NoProToolsWindowIsAFailure) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400), "ProToolsMainWndClass"); // not the watched class
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    EXPECT_EQ(Run({"capture"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: capture: Pro Tools is not running: no window of class "
                         "DigiAppWndClass is open (the class of C:\\Program "
                         "Files\\Digidesign\\Pro Tools\\ProTools.exe, the program Kelvara "
                         "starts for this account); start Pro Tools and arrange its window first");
    ExpectOldFileKept(m_oldFile);
}

TEST_F(ConfigCapture, AMinimisedWindowIsRefusedAndAHiddenOneNeverStoresHiding) {
    // What the system reports for a minimised window: SW_SHOWMINIMIZED, with
    // WPF_RESTORETOMAXIMIZED when it was maximised before (GetWindowPlacement reports no other
    // show command than 1, 2 and 3, whatever the window was shown with).
    InstallProTools(kProTools);
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    platform::sim::ForeignWindow* window = ProToolsWindow(Placement(0, 0, 500, 400));
    for (unsigned flags : {0u, 2u}) {
        SCOPED_TRACE(flags);
        window->current.showCmd = 2;
        window->current.flags = flags;
        EXPECT_EQ(Run({"capture"}), 1);
        EXPECT_EQ(ErrLine(), "KelvaraConfig: capture: the Pro Tools window is minimised: restore "
                             "it and put it where it belongs first");
        ExpectOldFileKept(m_oldFile);
    }
    // A hidden live window reports itself shown normally (SW_HIDE is never reported), so what is
    // stored can never hide Pro Tools at the next start.
    window->current.showCmd = 0;
    EXPECT_EQ(Run({"capture"}), 0);
    EXPECT_EQ(Written().showCmd, 1u);
}

TEST_F(ConfigCapture, AWindowThatClosesBeforeItsPlacementIsReadIsAFailure) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400));
    m_desktop.failOnCall = {
        {platform::sim::Op::kFindWindow, 2}}; // the lookup finds it, the read does not
    EXPECT_EQ(Run({"capture"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: capture: cannot read the placement of the Pro Tools "
                         "window (did it close?)");
    EXPECT_EQ(m_desktop.File(kPlacementFile), nullptr);
}

TEST_F(ConfigCapture, ADeniedRootNamesTheAdministratorAndTheWayAround) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400));
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    m_desktop.deniedFolders.insert("c:");
    EXPECT_EQ(Run({"capture"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: capture: cannot write C:\\ProToolsScrn.grb: access is "
                         "denied; standard users may not create files at the root of C:, so run "
                         "KelvaraConfig as administrator (or write elsewhere with --to FILE); "
                         "nothing was changed");
    ExpectOldFileKept(m_oldFile);

    m_desktop.AddFolder("D:\\Inspect");
    ASSERT_EQ(Run({"capture", "--to", "D:\\Inspect\\look.grb"}), 0) << Err();
    EXPECT_EQ(Written("D:\\Inspect\\look.grb").right, 500);
    EXPECT_FALSE(m_desktop.File("D:\\Inspect\\look.grb")->machineWide) << "as its folder lets";
    EXPECT_NE(Out().find("Wrote D:\\Inspect\\look.grb (220 bytes, 1 placement)."), std::string::npos);
    ExpectOldFileKept(m_oldFile);
}

TEST_F(ConfigCapture, AReadOnlyFileIsNamedAndKept) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400));
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    m_desktop.File(kPlacementFile)->readOnly = true;
    EXPECT_EQ(Run({"capture"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: capture: cannot write C:\\ProToolsScrn.grb: the file is "
                         "read-only; clear its read-only attribute first; nothing was changed");
    ExpectOldFileKept(m_oldFile);
}

TEST_F(ConfigCapture, AFolderInThePlacementFilesPlaceIsNamedWithWhoMayRemoveIt) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400));
    m_desktop.AddFolder(kPlacementFile);
    EXPECT_EQ(Run({"capture"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: capture: C:\\ProToolsScrn.grb is a folder, not a "
                         "placement file. Any user may make a folder at the root of C:, and "
                         "Kelvara never removes one: an administrator (or the user who made it) "
                         "must remove it (rd C:\\ProToolsScrn.grb), then capture again; nothing "
                         "was changed");
    EXPECT_TRUE(m_desktop.File(kPlacementFile)->folder);
    EXPECT_EQ(Out(), "");
}

TEST_F(ConfigCapture, FoldersAtTheNumberedTemporaryNamesDoNotStopIt) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400));
    for (int i = 1; i <= 16; ++i)
        m_desktop.AddFolder(std::string(kPlacementFile) + "." + std::to_string(i) + ".tmp");
    EXPECT_EQ(Run({"capture"}), 0);
    EXPECT_EQ(Written(kPlacementFile).right, 500);
    EXPECT_EQ(FilesBeside(kPlacementFile).size(), 16u); // the folders, and nothing else
}

TEST_F(ConfigCapture, AFailureAtEachStepOfTheWriteKeepsTheOldFile) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(0, 0, 500, 400));
    m_desktop.AddFile(kPlacementFile, m_oldFile);
    const std::pair<platform::sim::Op, const char*> steps[] = {
        {platform::sim::Op::kFileCreate, "the system refused the write"},
        {platform::sim::Op::kFileWrite, "the disk is full"},
        {platform::sim::Op::kFileFlush, "the system refused the write"},
        {platform::sim::Op::kFileMove, "the system refused the write"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.first));
        m_desktop.calls.clear();
        m_desktop.failOnCall = {{step.first, 1}};
        EXPECT_EQ(Run({"capture"}), 1);
        EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: capture: cannot write "
                                         "C:\\ProToolsScrn.grb: ") +
                                 step.second + "; nothing was changed");
        ExpectOldFileKept(m_oldFile);
        EXPECT_EQ(Out(), "");
    }
}

TEST_F(ConfigCapture, CaptureThenKelvarasPlacementCheckAgree) {
    InstallProTools(kProTools);
    ProToolsWindow(Placement(-1200, 30, -100, 700)); // on a monitor left of the main one
    m_desktop.monitors.push_back({{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}, false});
    ASSERT_EQ(Run({"capture"}), 0);
    EXPECT_EQ(Run({"placement", "check"}), 0);
    EXPECT_EQ(Out(), "C:\\ProToolsScrn.grb: Kelvara applies placement 1 of 1, captured on this "
                     "desktop (2 monitors, 1920x1080 and 1280x1024): normal rectangle "
                     "(-1200,30)-(-100,700), SW_SHOWNORMAL (1)\n");
}

} // namespace
