// KelvaraConfig and the placement file's desktops: `capture` keeps one placement for each desktop
// it was taken on, `placement show` lists them, `placement check` tells whether one was taken on
// this desktop, and `placement remove` takes one out.
#include <cstring>

#include "model/captured_desktop.h"
#include "tests/native/config_fixture.h"
#include "tests/native/test_monitor.h"

namespace {

using namespace testsupport;

// The tests' monitor, under the short name this file's tables use.
MonitorArea Monitor(CRect rect, bool primary, const char* identity, unsigned dpi = 96) {
    return testsupport::TestMonitor(rect, primary, identity, dpi);
}

// Edges are left, top, right, bottom, and the size is their difference: kMain is 1920x1080, kSide
// 1280x1024 to its right, kProjector 1024x768 to its left and so with a negative left edge. Tests
// put a window on one of them by its coordinates alone.
const MonitorArea kMain = Monitor({0, 0, 1920, 1080}, true, "MONITOR\\GSM5B08\\1");
const MonitorArea kSide = Monitor({1920, 0, 3200, 1024}, false, "MONITOR\\DEL4071\\2");
const MonitorArea kProjector = Monitor({-1024, 0, 0, 768}, false, "MONITOR\\EPS0001\\3");

// Takes a placement the whole way round: CaptureOn sets up the monitors and the window and runs
// capture, which writes kPlacementFile, and Stored reads that file back. The captures of one test
// go to the same file, so their order decides which placement is number 1.
class ConfigDesktops : public ConfigRun {
protected:
    ConfigDesktops() {
        InstallProTools(kProTools);
        m_window = m_desktop.Window(m_desktop.AddWindow("DigiAppWndClass"));
    }

    // Pro Tools placed here, on this desktop, then captured.
    int CaptureOn(std::vector<MonitorArea> monitors, const PlacementRecord& placement) {
        // Monitors and window must be set before Run, as capture takes its data from them. They
        // stay as they are afterwards: a later command sees the desktop of the last capture unless
        // the test assigns monitors again.
        m_desktop.monitors = std::move(monitors);
        m_window->current = placement;
        return Run({"capture"});
    }

    PlacementSet Stored() {
        std::vector<std::uint8_t> bytes = FileContent(kPlacementFile);
        PlacementSet set;
        // EXPECT, not ASSERT, since an ASSERT can only stand in a function that returns void.
        // After a failed read the test goes on with whatever is in set.
        EXPECT_TRUE(ReadPlacementSet(bytes.data(), bytes.size(), &set));
        return set;
    }

    platform::sim::ForeignWindow* m_window = nullptr;
};

TEST_F(ConfigDesktops, CaptureRecordsTheMonitorsTheHolderAndTheAwareness) {
    m_window->dpiAwareness = 2;
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0) << Err();
    PlacementSet set = Stored();
    ASSERT_EQ(set.part, DesktopPart::kDesktops);
    ASSERT_EQ(set.placements.size(), 1u);
    const CapturedDesktop& desktop = set.placements[0].desktop;
    ASSERT_EQ(desktop.count, 2);
    // The index counts from 0 in the list of monitors. The window runs from 2000 to 3100, inside
    // kSide's 1920 to 3200, so it is 1, which the reports call the second.
    EXPECT_EQ(desktop.holder, 1) << "Pro Tools is on the second monitor";
    EXPECT_EQ(desktop.awareness, CapturedAwareness::kPerMonitor);
    EXPECT_EQ(desktop.monitors[1].monitor.left, 1920);
    // The work area ends 40 above the monitor's bottom edge of 1024, so this tells the two
    // rectangles apart.
    EXPECT_EQ(desktop.monitors[1].work.bottom, 984);
    EXPECT_STREQ(desktop.monitors[1].identity, "MONITOR\\DEL4071\\2");
    EXPECT_TRUE(desktop.monitors[0].primary);
    EXPECT_NE(Out().find(", on 2 monitors, 1920x1080 and 1280x1024\n"), std::string::npos) << Out();

    // Where the system cannot tell the awareness, the file says so.
    m_window->dpiAwareness = -1;
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0);
    EXPECT_EQ(Stored().placements[0].desktop.awareness, CapturedAwareness::kUnknown);
}

// Each row: captures on these desktops in turn; then how many placements the file keeps and the
// first record's left edge (each capture at its own left edge).
struct MergeCase {
    const char* name;
    std::vector<std::vector<MonitorArea>> desktops;
    std::size_t kept;
    const char* lastSays; // what the last capture adds to its report; "" nothing
};

class ConfigMerge : public ConfigDesktops, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(ConfigMerge, KeepsOnePlacementForEachDesktopNewestFirst) {
    const MergeCase& c = GetParam();
    // The left edge tells the captures apart: 100 for the first, 101 for the second and so on.
    // With five desktops the last has 104, and the one dropped had 100. A failed capture ends the
    // test, since the counts below would mean nothing.
    for (std::size_t i = 0; i < c.desktops.size(); ++i)
        ASSERT_EQ(CaptureOn(c.desktops[i], Placement(100 + static_cast<int>(i), 100, 900, 700)), 0)
            << i << ": " << Err();
    PlacementSet set = Stored();
    ASSERT_EQ(set.part, DesktopPart::kDesktops);
    EXPECT_EQ(set.placements.size(), c.kept);
    // The file's first record is the last capture's, and so is its first placement.
    const int last = 100 + static_cast<int>(c.desktops.size()) - 1;
    EXPECT_EQ(set.latest.left, last);
    EXPECT_EQ(set.placements[0].record.left, last);
    // "Captured ...", "Wrote ...", then what the merge did, if anything.
    const std::string out = Out();
    const std::size_t wrote = out.find("\nWrote ");
    ASSERT_NE(wrote, std::string::npos) << out;
    // The search starts at wrote + 1 to step over the line end that opens the match itself. If the
    // "Wrote" line had no end, find would give npos, the + 1 would wrap to 0 and the whole output
    // would be compared, which fails the test.
    const std::size_t rest = out.find('\n', wrote + 1) + 1;
    EXPECT_EQ(out.substr(rest), *c.lastSays ? std::string(c.lastSays) + "\n" : std::string())
        << out;
}

// A desktop is told by its monitors, not by their order. In SameDesktopAgain the third capture
// replaces the first, and two remain. In FiveDesktops the four kept are captures two to five; the
// first, on kMain alone, is the oldest and the one the report names. The lambda puts each row's
// name into the test's name, so names must differ and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigMerge,
    ::testing::Values(
        MergeCase{"TwoDesktops", {{kMain, kSide}, {kMain}}, 2, ""},
        MergeCase{"SameDesktopAgain",
                  {{kMain, kSide}, {kMain}, {kMain, kSide}},
                  2,
                  "It replaces the placement captured on this desktop before."},
        // The same monitors, numbered otherwise: the same desktop.
        MergeCase{"Renumbered",
                  {{kMain, kSide}, {kSide, kMain}},
                  1,
                  "It replaces the placement captured on this desktop before."},
        MergeCase{"FiveDesktops",
                  {{kMain},
                   {kMain, kSide},
                   {kMain, kProjector},
                   {kMain, kSide, kProjector},
                   {Monitor({0, 0, 2560, 1440}, true, "MONITOR\\GSM7777\\1")}},
                  4,
                  "Kelvara keeps 4 placements: the oldest, captured on 1 monitor, 1920x1080, was "
                  "dropped."}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(ConfigDesktops, AFileOfAnotherToolIsReplacedByOneWithItsDesktop) {
    std::vector<std::uint8_t> foreign = FileBytes(Placement(5, 5, 600, 600));
    // A good record with eight strange bytes after it. Capture must carry neither over: the set
    // has one placement, at left 100 and not 5.
    foreign.insert(foreign.end(), {'n', 'o', 't', ' ', 'o', 'u', 'r', 's'});
    m_desktop.AddFile(kPlacementFile, foreign);
    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0);
    PlacementSet set = Stored();
    EXPECT_EQ(set.part, DesktopPart::kDesktops);
    ASSERT_EQ(set.placements.size(), 1u);
    EXPECT_EQ(set.latest.left, 100);
}

// A placement changed by hand so that no capture could have made it (here: off its own
// desktop) would have every later write of the file refused: a capture leaves it out.
TEST_F(ConfigDesktops, APlacementNoCaptureMakesIsLeftOutByTheNext) {
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0);
    std::vector<std::uint8_t> bytes = FileContent(kPlacementFile);
    PlacementSet set;
    ASSERT_TRUE(ReadPlacementSet(bytes.data(), bytes.size(), &set));
    // latest and placements[0].record stand for the same placement, so both are changed alike.
    // 9000 lies far past kSide's right edge, 3200.
    set.placements[0].record.left = set.latest.left = 9000; // beyond both monitors
    set.placements[0].record.right = set.latest.right = 9700;
    m_desktop.AddFile(kPlacementFile, WritePlacementSet(set));
    // Captured on another desktop, so an ordinary old placement would have stayed beside the new
    // one and made two. A single placement with a single monitor shows that the changed one was
    // dropped.
    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0) << Err();
    PlacementSet stored = Stored();
    ASSERT_EQ(stored.placements.size(), 1u);
    EXPECT_EQ(stored.placements[0].desktop.count, 1);
}

TEST_F(ConfigDesktops, AWindowNoMonitorShowsIsNotCaptured) {
    const std::vector<std::uint8_t> old = FileBytes(Placement(1, 1, 2, 2));
    // A file is there beforehand to show that a refused capture writes nothing. The first
    // placement lies wholly outside the 1920x1080 monitor; the second is on it but only 10 by 10.
    // Status is 1, not 2, because the command line itself was good.
    m_desktop.AddFile(kPlacementFile, old);
    for (const PlacementRecord& placement :
         {Placement(3000, 3000, 3640, 3480), Placement(100, 100, 110, 110)}) {
        EXPECT_EQ(CaptureOn({kMain}, placement), 1);
        EXPECT_NE(ErrLine().find("is not on any monitor, or too small to see"), std::string::npos)
            << Err();
        EXPECT_EQ(FileContent(kPlacementFile), old);
    }
}

TEST_F(ConfigDesktops, ShowListsThePlacementsAndMarksTheOneForThisDesktop) {
    m_window->dpiAwareness = 1;
    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0);
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0);
    // Today the side monitor is off.
    m_desktop.monitors = {kMain};
    ASSERT_EQ(Run({"placement", "show"}), 0);
    const std::string out = Out();
    // The newest capture is number 1 and owns the file's first record, yet the one for today's
    // single monitor is the older number 2. The monitor holding the window ("on the second") is
    // named where there are two and left out where there is one.
    EXPECT_NE(out.find("Kelvara:    applies it (its first 44 bytes)\n"
                       "Desktops:   2 placements, one for each desktop it was captured on, newest "
                       "first (the record above is placement 1's)\n"
                       "  1  captured on 2 monitors, 1920x1080 and 1280x1024, on the second: "
                       "normal rectangle (2000,40)-(3100,900), SW_SHOWNORMAL (1)\n"
                       "  2  captured on 1 monitor, 1920x1080: normal rectangle "
                       "(100,100)-(900,700), SW_SHOWNORMAL (1) (this desktop)\n"
                       "This desktop: 1 monitor, 1920x1080: placement 2 was captured on it\n"),
              std::string::npos)
        << out;
    // And with the projector instead: none is this desktop's.
    m_desktop.monitors = {kMain, kProjector};
    ASSERT_EQ(Run({"placement", "show"}), 0);
    EXPECT_EQ(Out().find("(this desktop)"), std::string::npos) << Out();
    EXPECT_NE(Out().find("This desktop: 2 monitors, 1920x1080 and 1024x768: no placement was "
                         "captured on it, so a start adapts one to it\n"),
              std::string::npos)
        << Out();
}

// What follows the record, when it is not a set this version reads.
TEST_F(ConfigDesktops, ShowSaysWhatFollowsARecordThatIsNotOurs) {
    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0);
    std::vector<std::uint8_t> newer = FileContent(kPlacementFile);
    // Offset 52 lies 8 bytes past the 44-byte record. Only this byte changes, and the answer must
    // be a later version, not damage.
    newer[52] = 9; // the version
    std::vector<std::uint8_t> damaged = FileContent(kPlacementFile);
    damaged.pop_back();
    const std::pair<std::vector<std::uint8_t>, const char*> rows[] = {
        {newer, "Desktops:   kept by a later version of Kelvara, which this one does not read; "
                "the record alone counts\n"},
        {damaged, "Desktops:   none: the bytes after the record are not Kelvara's, or are "
                  "damaged; the record alone counts\n"},
    };
    for (const auto& row : rows) {
        m_desktop.AddFile(kPlacementFile, row.first);
        ASSERT_EQ(Run({"placement", "show"}), 0);
        EXPECT_NE(Out().find(row.second), std::string::npos) << Out();
        EXPECT_EQ(Out().find("This desktop"), std::string::npos);
        // check applies the record as it always did.
        EXPECT_EQ(Run({"placement", "check"}), 0);
    }
}

TEST_F(ConfigDesktops, CheckTellsWhetherAPlacementWasCapturedOnThisDesktop) {
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0);
    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0);
    // The first row lists the monitors in the other order and still finds the placement captured
    // on them, number 2 because kMain's came later. The sizes are printed in today's order,
    // 1280x1024 first. No match is status 1, with the text on standard error.
    struct {
        std::vector<MonitorArea> today;
        int status;
        const char* said;
    } const rows[] = {
        {{kSide, kMain},
         0,
         "C:\\ProToolsScrn.grb: Kelvara applies placement 2 of 2, captured on this desktop (2 "
         "monitors, 1280x1024 and 1920x1080): normal rectangle (2000,40)-(3100,900), "
         "SW_SHOWNORMAL (1)\n"},
        {{kMain},
         0,
         "C:\\ProToolsScrn.grb: Kelvara applies placement 1 of 2, captured on this desktop (1 "
         "monitor, 1920x1080): normal rectangle (100,100)-(900,700), SW_SHOWNORMAL (1)\n"},
        {{kMain, kProjector},
         1,
         "KelvaraConfig: placement check: C:\\ProToolsScrn.grb: none of its 2 placements was "
         "captured on this desktop (2 monitors, 1920x1080 and 1024x768): a start adapts one to "
         "it; capture here to keep one for it\n"},
    };
    for (const auto& row : rows) {
        m_desktop.monitors = row.today;
        EXPECT_EQ(Run({"placement", "check"}), row.status);
        EXPECT_EQ(row.status == 0 ? Out() : Err(), row.said);
    }
}

TEST_F(ConfigDesktops, RemoveTakesOnePlacementOutAndKeepsTheRest) {
    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0);
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0);
    ASSERT_EQ(CaptureOn({kMain, kProjector}, Placement(-900, 40, -100, 700)), 0);
    // The newest goes: the file's first record becomes the next one's.
    ASSERT_EQ(Run({"placement", "remove", "1"}), 0) << Err();
    EXPECT_EQ(Out(), "Removed placement 1, captured on 2 monitors, 1920x1080 and 1024x768, on "
                     "the second: normal rectangle (-900,40)-(-100,700), SW_SHOWNORMAL (1)\n"
                     // The record, the part's head, a placement on two monitors and one on one.
                     "Wrote C:\\ProToolsScrn.grb (484 bytes, 2 placements).\n");
    PlacementSet set = Stored();
    ASSERT_EQ(set.placements.size(), 2u);
    // The numbers move up: the placement at left 2000, number 2 until now, is first and supplies
    // the file's record, and the one at 100 becomes number 2.
    EXPECT_EQ(set.latest.left, 2000);
    EXPECT_EQ(set.placements[1].record.left, 100);
    EXPECT_TRUE(m_desktop.File(kPlacementFile)->machineWide);
    EXPECT_EQ(FilesBeside(kPlacementFile), std::vector<std::string>{});

    ASSERT_EQ(Run({"placement", "remove", "2"}), 0);
    ASSERT_EQ(Stored().placements.size(), 1u);
    // From here the file keeps a single placement, and each refusal below must leave these bytes
    // as they are.
    const std::vector<std::uint8_t> one = FileContent(kPlacementFile);
    // Status tells two kinds of refusal apart: 2 where the word cannot be a placement's number
    // ("0", "first"), 1 where it can but this file does not allow it. "1" exists but is the last
    // one left, and "2" was removed just before.
    struct {
        const char* number;
        int status;
        const char* complaint;
    } const refused[] = {
        {"1", 1,
         "KelvaraConfig: placement remove: C:\\ProToolsScrn.grb keeps only this placement, and a "
         "placement file keeps one; capture another first, or set maximize off to place no "
         "window"},
        {"2", 1,
         "KelvaraConfig: placement remove: C:\\ProToolsScrn.grb has no placement 2: it keeps 1 "
         "placement (placement show lists them)"},
        {"0", 2,
         "KelvaraConfig: placement remove: \"0\" is not a placement's number: placement show "
         "numbers them from 1"},
        {"first", 2,
         "KelvaraConfig: placement remove: \"first\" is not a placement's number: placement "
         "show numbers them from 1"},
    };
    for (const auto& row : refused) {
        EXPECT_EQ(Run({"placement", "remove", row.number}), row.status) << row.number;
        EXPECT_EQ(Err().substr(0, Err().find('\n')), row.complaint);
        EXPECT_EQ(FileContent(kPlacementFile), one);
    }
}

TEST_F(ConfigDesktops, RemoveRefusesAFileWithoutPlacementsAndADeniedRoot) {
    const std::vector<std::uint8_t> record = FileBytes(Placement(100, 100, 900, 700));
    m_desktop.AddFile(kPlacementFile, record);
    EXPECT_EQ(Run({"placement", "remove", "1"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: placement remove: C:\\ProToolsScrn.grb: keeps no "
                         "placements of Kelvara's, one for each desktop, so there is none to "
                         "remove; capture replaces its record");
    m_desktop.RemoveFile(kPlacementFile);
    EXPECT_EQ(Run({"placement", "remove", "1"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: placement remove: C:\\ProToolsScrn.grb: no such file");

    ASSERT_EQ(CaptureOn({kMain}, Placement(100, 100, 900, 700)), 0);
    ASSERT_EQ(CaptureOn({kMain, kSide}, Placement(2000, 40, 3100, 900)), 0);
    const std::vector<std::uint8_t> two = FileContent(kPlacementFile);
    // Denied only after the two captures, which had to write the same file. Placement 2 exists and
    // is not the last one left, so the refusal can come only from the write, and the old bytes
    // must survive it.
    m_desktop.deniedFolders.insert("c:");
    EXPECT_EQ(Run({"placement", "remove", "2"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: placement remove: cannot write C:\\ProToolsScrn.grb: "
                         "access is denied; standard users may not change files at the root of "
                         "C:, so run KelvaraConfig as administrator; nothing was changed");
    EXPECT_EQ(FileContent(kPlacementFile), two);
}

} // namespace
