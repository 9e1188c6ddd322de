// The hand-over with "Maximize" on: waiting for Pro Tools' own dialogs, giving its main window the
// placement stored in C:\ProToolsScrn.grb, and what a missing, short or unreadable file does.
#include <cstring>

#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

constexpr platform::sim::Millis kHandOverAt =
    4010; // poll finds the window at 1010, hands over 3 s later

PlacementRecord StoredPlacement() {
    PlacementRecord record{};
    record.length = 7; // whatever the file says, the applied record says 44
    record.flags = 2;
    record.showCmd = 3;
    record.minX = -1;
    record.minY = -2;
    record.maxX = -8;
    record.maxY = -9;
    record.left = 120;
    record.top = 100;
    record.right = 900;
    record.bottom = 640;
    return record;
}

std::vector<std::uint8_t> FileBytes(const PlacementRecord& record) {
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

void ExpectSameRecord(const PlacementRecord& applied, const PlacementRecord& expected) {
    EXPECT_EQ(applied.length, expected.length);
    EXPECT_EQ(applied.flags, expected.flags);
    EXPECT_EQ(applied.showCmd, expected.showCmd);
    EXPECT_EQ(applied.minX, expected.minX);
    EXPECT_EQ(applied.minY, expected.minY);
    EXPECT_EQ(applied.maxX, expected.maxX);
    EXPECT_EQ(applied.maxY, expected.maxY);
    EXPECT_EQ(applied.left, expected.left);
    EXPECT_EQ(applied.top, expected.top);
    EXPECT_EQ(applied.right, expected.right);
    EXPECT_EQ(applied.bottom, expected.bottom);
}

// As the hand-over applies a stored record: its length set, and asked for without waiting on Pro
// Tools' thread (WPF_ASYNCWINDOWPLACEMENT) whatever flags it was stored with.
PlacementRecord AsApplied(PlacementRecord record) {
    record.length = 44;
    record.flags |= 0x4;
    return record;
}

class Placement : public LauncherRun {
protected:
    void SetUp() override { m_desktop.SetDword(kSection, "Maximize", 1); }
    PlacementRecord RunOnSecondMonitor(unsigned firstDpi);

    // The main windows of the given class, in order of creation.
    std::vector<platform::sim::ForeignWindow*>
    MainWindows(const std::string& className = "DigiAppWndClass") {
        std::vector<platform::sim::ForeignWindow*> found;
        for (platform::sim::ForeignWindow& window : m_desktop.Windows()) {
            if (window.className == className)
                found.push_back(&window);
        }
        return found;
    }

    void ExpectClosedAt(platform::sim::Millis at) {
        EXPECT_TRUE(Dialog().ended);
        EXPECT_EQ(Dialog().result, IDCANCEL);
        EXPECT_EQ(Dialog().endedAt, at);
        EXPECT_EQ(m_desktop.openFiles, 0);
    }
};

TEST_F(Placement, AppliesTheStoredRecordWithItsLengthSetThenCloses) {
    InstallProTools(kProTools, 0);
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    RunProgram();

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0]->placements.size(), 1u);
    ExpectSameRecord(windows[0]->placements[0], AsApplied(StoredPlacement()));
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    ExpectClosedAt(kHandOverAt);
}

// Pro Tools with two main windows: the first the class lookup finds is placed, the other is not.
TEST_F(Placement, OnlyOneOfSeveralMainWindowsIsPlaced) {
    InstallProTools(kProTools, 0);
    m_desktop.programs[platform::sim::Lower(kProTools)].push_back({"DigiAppWndClass", 500});
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    RunProgram();

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->placements.size(), 1u);
    EXPECT_TRUE(windows[1]->placements.empty());
    ExpectClosedAt(kHandOverAt);
}

// Files that give no full record, or none at all: nothing is applied, the dialog still closes.
struct FileCase {
    const char* name;
    bool present;
    std::size_t size; // bytes of the stored record kept, or more (then filled with 0x5A)
    bool locked;
    bool applied;
};

class PlacementFile : public Placement, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PlacementFile, AppliesOnlyAFullRecordAndAlwaysCloses) {
    const FileCase& c = GetParam();
    InstallProTools(kProTools, 0);
    if (c.present) {
        std::vector<std::uint8_t> bytes = FileBytes(StoredPlacement());
        bytes.resize(c.size, 0x5A);
        m_desktop.AddFile(kPlacementFile, bytes);
        m_desktop.File(kPlacementFile)->locked = c.locked;
    }
    RunProgram();

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    if (c.applied) {
        ASSERT_EQ(windows[0]->placements.size(), 1u);
        ExpectSameRecord(windows[0]->placements[0], AsApplied(StoredPlacement()));
    } else {
        EXPECT_TRUE(windows[0]->placements.empty());
    }
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    ExpectClosedAt(kHandOverAt);
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementFile,
                         ::testing::Values(FileCase{"Exact", true, 44, false, true},
                                           FileCase{"LongerUsesTheFirst44Bytes", true, 100, false,
                                                    true},
                                           FileCase{"OneByteShort", true, 43, false, false},
                                           FileCase{"Empty", true, 0, false, false},
                                           FileCase{"Missing", false, 0, false, false},
                                           FileCase{"Locked", true, 44, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every show command the file may hold: those that would hide or minimise Pro Tools, and those
// Windows does not know, are applied as a normal restore of the stored rectangle (SW_SHOWNORMAL),
// the others as stored; the launch log's placement line says which.
constexpr const char kLaunchLog[] = "C:\\Users\\Studio\\AppData\\Local\\Kelvara\\launch.log";

struct ShowCase {
    const char* name;
    std::uint32_t stored;
    std::uint32_t applied;
    const char* logged; // the placement line's details after the rectangle
};

class PlacementShowCommand : public Placement, public ::testing::WithParamInterface<ShowCase> {
protected:
    std::string PlacementLine() {
        platform::sim::SimFile* log = m_desktop.File(kLaunchLog);
        if (!log)
            return "<no log>";
        std::string text(log->bytes.begin(), log->bytes.end());
        std::size_t at = text.find("] placement: ");
        if (at == std::string::npos)
            return "<no placement line>";
        at += std::strlen("] placement: ");
        return text.substr(at, text.find("\r\n", at) - at);
    }
};

TEST_P(PlacementShowCommand, NeverHidesOrMinimisesProTools) {
    const ShowCase& c = GetParam();
    PlacementRecord stored = StoredPlacement();
    stored.showCmd = c.stored;
    InstallProTools(kProTools, 0);
    m_desktop.AddFile(kPlacementFile, FileBytes(stored));
    RunProgram();

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0]->placements.size(), 1u);
    PlacementRecord expected = AsApplied(stored);
    expected.showCmd = c.applied;
    ExpectSameRecord(windows[0]->placements[0], expected);
    EXPECT_EQ(PlacementLine(), std::string("applied 120,100-900,640") + c.logged);
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    ExpectClosedAt(kHandOverAt);
}

constexpr const char kAsStored[] = "";

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementShowCommand,
    ::testing::Values(
        ShowCase{"Hide", 0, 1,
                 " as a normal window: its show command SW_HIDE (0) would hide Pro Tools"},
        ShowCase{"ShowNormal", 1, 1, kAsStored},
        ShowCase{"ShowMinimized", 2, 1,
                 " as a normal window: its show command SW_SHOWMINIMIZED (2) would minimise Pro "
                 "Tools"},
        ShowCase{"ShowMaximized", 3, 3, kAsStored}, ShowCase{"ShowNoActivate", 4, 4, kAsStored},
        ShowCase{"Show", 5, 5, kAsStored},
        ShowCase{"Minimize", 6, 1,
                 " as a normal window: its show command SW_MINIMIZE (6) would minimise Pro Tools"},
        ShowCase{"ShowMinNoActive", 7, 1,
                 " as a normal window: its show command SW_SHOWMINNOACTIVE (7) would minimise Pro "
                 "Tools"},
        ShowCase{"ShowNa", 8, 8, kAsStored}, ShowCase{"Restore", 9, 9, kAsStored},
        ShowCase{"ShowDefault", 10, 10, kAsStored},
        ShowCase{"ForceMinimize", 11, 1,
                 " as a normal window: its show command SW_FORCEMINIMIZE (11) would minimise Pro "
                 "Tools"},
        ShowCase{"FirstUnknown", 12, 1,
                 " as a normal window: its show command unknown (12) is none Windows knows"},
        ShowCase{"HighestSigned", 0x7FFFFFFF, 1,
                 " as a normal window: its show command unknown (2147483647) is none Windows "
                 "knows"},
        ShowCase{"AllBitsSet", 0xFFFFFFFF, 1,
                 " as a normal window: its show command unknown (4294967295) is none Windows "
                 "knows"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the file belongs (any user may make one at the root of C:): nothing is placed,
// and the launch log says why rather than a bare open error.
TEST_F(Placement, AFolderInTheFilesPlaceIsToldApart) {
    InstallProTools(kProTools, 0);
    m_desktop.AddFolder(kPlacementFile);
    RunProgram();

    EXPECT_TRUE(MainWindows()[0]->placements.empty());
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    platform::sim::SimFile* log = m_desktop.File(kLaunchLog);
    ASSERT_NE(log, nullptr);
    std::string text(log->bytes.begin(), log->bytes.end());
    EXPECT_NE(text.find("] placement: not applied: a folder has its name, open error 5\r\n"),
              std::string::npos)
        << text;
    ExpectClosedAt(kHandOverAt);
}

TEST_F(Placement, ReadErrorIsReportedAndLeavesTheDialogOpen) {
    InstallProTools(kProTools, 0);
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    m_desktop.File(kPlacementFile)->readError = true;
    m_desktop.deadline = 60 * 1000;
    RunProgram();

    ASSERT_EQ(m_desktop.messageBoxes.size(), 1u);
    const platform::sim::MessageBoxShown& box = m_desktop.messageBoxes[0];
    EXPECT_NE(box.text.find(kPlacementFile), std::string::npos) << box.text;
    EXPECT_EQ(box.style & 0xF0u, 0x10u);
    EXPECT_EQ(box.owner, Dialog().handle);
    EXPECT_EQ(box.at, kHandOverAt);

    EXPECT_FALSE(Dialog().ended);
    EXPECT_TRUE(Dialog().activeTimers.empty());
    EXPECT_EQ(m_desktop.openFiles, 0);
    EXPECT_TRUE(MainWindows()[0]->placements.empty());
    EXPECT_EQ(Dialog().captions.back().text, "Kelvara - Waiting to maximize");
    EXPECT_EQ(Dialog().captions.back().at, kHandOverAt);
}

TEST_F(Placement, WithoutMaximizeTheFileIsNeverTouched) {
    m_desktop.SetDword(kSection, "Maximize", 0);
    InstallProTools(kProTools, 0);
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    m_desktop.File(kPlacementFile)->readError = true; // reading it would show a box
    RunProgram();

    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    EXPECT_TRUE(MainWindows()[0]->placements.empty());
    ExpectClosedAt(kHandOverAt);
}

TEST_F(Placement, NoMainWindowAtTheHandOverAppliesNothingAndCloses) {
    m_desktop.SetDword(kSection, "Program Delay", 1);
    InstallProTools(kProTools, platform::sim::kNever / 2);
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    RunProgram();

    EXPECT_TRUE(MainWindows()[0]->placements.empty());
    EXPECT_TRUE(m_desktop.messageBoxes.empty());
    ExpectClosedAt(10 + 2000 + 3000);
}

TEST_F(Placement, CountdownFindsTheMainWindowAtTheHandOver) {
    // The countdown never looks for the window; the hand-over must.
    m_desktop.SetDword(kSection, "Program Delay", 2);
    InstallProTools(kProTools, 500);
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    RunProgram();

    ASSERT_EQ(MainWindows()[0]->placements.size(), 1u);
    ExpectSameRecord(MainWindows()[0]->placements[0], AsApplied(StoredPlacement()));
    ExpectClosedAt(10 + 3000 + 3000);
}

TEST_F(Placement, GoesToTheMainWindowLiveAtTheHandOverNotTheOnePollFound) {
    m_desktop.AddFile(kProTools, platform::sim::Bytes("MZ"));
    // The first main window (found by the poll at 1010) goes at 2010; another shows at 2510.
    m_desktop.programs[platform::sim::Lower(kProTools)] = {
        platform::sim::ProgramWindow{"DigiAppWndClass", 0, 2000},
        platform::sim::ProgramWindow{"DigiAppWndClass", 2500}};
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    RunProgram();

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(windows[0]->placements.empty());
    ASSERT_EQ(windows[1]->placements.size(), 1u);
    ExpectSameRecord(windows[1]->placements[0], AsApplied(StoredPlacement()));
    ExpectClosedAt(kHandOverAt);
}

TEST_F(Placement, LeEditionPlacesTheLeMainWindow) {
    m_desktop.SetString(kSection, "Program Executable", "ProToolsLE.exe");
    m_desktop.AddWindow("DigiAppWndClass"); // the other edition's class
    InstallProTools(kProToolsLe, 0, "ProToolsMainWndClass");
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    RunProgram();

    EXPECT_TRUE(MainWindows("DigiAppWndClass")[0]->placements.empty());
    auto le = MainWindows("ProToolsMainWndClass");
    ASSERT_EQ(le.size(), 1u);
    ASSERT_EQ(le[0]->placements.size(), 1u);
    ExpectClosedAt(kHandOverAt);
}

// A Pro Tools dialog present from the start until a given moment: the hand-over waits for it
// every three seconds, then places and closes on the first tick after it has gone.
struct WaitCase {
    const char* name;
    platform::sim::Millis dialogFrom;
    platform::sim::Millis dialogUntil;
    int waitingTicks;
};

class PlacementWait : public Placement, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(PlacementWait, WaitsWhileAProToolsDialogIsUp) {
    const WaitCase& c = GetParam();
    InstallProTools(kProTools, 0);
    m_desktop.AddFile(kPlacementFile, FileBytes(StoredPlacement()));
    m_desktop.AddWindow("DigiDialogClass", c.dialogFrom, c.dialogUntil);
    RunProgram();

    std::vector<std::pair<platform::sim::Millis, std::string>> expected = {{1010, "Kelvara - 1"}};
    for (int tick = 0; tick < c.waitingTicks; ++tick)
        expected.emplace_back(kHandOverAt + tick * 3000, "Kelvara - Waiting to maximize");
    std::vector<std::pair<platform::sim::Millis, std::string>> seen;
    for (const platform::sim::CaptionChange& change : Dialog().captions)
        seen.emplace_back(change.at, change.text);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Dialog().redraws, 1 + c.waitingTicks);

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0]->placements.size(), 1u);
    ExpectClosedAt(kHandOverAt + (c.waitingTicks - 1) * 3000);
}

INSTANTIATE_TEST_SUITE_P(Table, PlacementWait,
                         ::testing::Values(WaitCase{"NoDialog", 0, 0, 1},
                                           WaitCase{"GoneBeforeTheFirstTick", 0, 4000, 1},
                                           WaitCase{"UpForTwoTicks", 0, 9000, 3},
                                           WaitCase{"UpForFiveTicks", 0, 17000, 6},
                                           WaitCase{"ShowsOnlyAfterTheFirstTick", 5000, 20000, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Placement, WaitingIsEndless) {
    InstallProTools(kProTools, 0);
    m_desktop.AddWindow("DigiDialogClass");
    m_desktop.deadline = 5 * 60 * 1000;
    RunProgram();

    EXPECT_FALSE(Dialog().ended);
    EXPECT_EQ(Dialog().activeTimers, (std::map<TimerId, UINT>{{4, 3000}}));
    EXPECT_EQ(Dialog().captions.back().text, "Kelvara - Waiting to maximize");
    EXPECT_TRUE(MainWindows()[0]->placements.empty());
}

// A run with a placement on the right of two monitors, the second at 150% and the first at
// firstDpi; the placement as stored.
PlacementRecord Placement::RunOnSecondMonitor(unsigned firstDpi) {
    m_desktop.monitors = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true, firstDpi, "\\\\?\\DISPLAY#A#0000&0000"},
        {{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false, 144, "\\\\?\\DISPLAY#B#0001&0000"}};
    InstallProTools(kProTools, 0);
    PlacementRecord stored = StoredPlacement();
    stored.left = 2000;
    stored.right = 2900;
    m_desktop.AddFile(kPlacementFile, FileBytes(stored));
    RunProgram();
    return stored;
}

// Across monitors of different scales the window is moved there first, at the size it has, and
// then given its size: a window takes the scale of the monitor it arrives on, and a size given
// before it arrives would be scaled again.
TEST_F(Placement, AcrossScalesMovedFirstThenSized) {
    PlacementRecord stored = RunOnSecondMonitor(96);

    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    // It opened at 40,60-520,380 on the first monitor.
    ASSERT_EQ(windows[0]->placements.size(), 2u);
    const PlacementRecord& moved = windows[0]->placements[0];
    EXPECT_EQ(moved.left, 2000);
    EXPECT_EQ(moved.top, 100);
    EXPECT_EQ(moved.right - moved.left, 480);
    EXPECT_EQ(moved.bottom - moved.top, 320);
    EXPECT_EQ(moved.showCmd, 1u);
    ExpectSameRecord(windows[0]->placements[1], AsApplied(stored));
    ExpectClosedAt(kHandOverAt);
}

// On monitors of one scale it is placed once.
TEST_F(Placement, OnOneScalePlacedOnce) {
    PlacementRecord stored = RunOnSecondMonitor(144);
    auto windows = MainWindows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(windows[0]->placements.size(), 1u);
    ExpectSameRecord(windows[0]->placements[0], AsApplied(stored));
}

} // namespace
