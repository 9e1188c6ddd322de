// Which placement a start applies on the desktop it finds, and where: the rule of
// model/placement_choice.h and the words the launch log's placement line adds for it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "launch_log/placement_words.h"
#include "model/placement_choice.h"
#include "tests/native/case_name.h"

namespace {

// Checks ChoosePlacement, which takes the stored placements and the monitors found today and gives
// the record to apply, with the case, placement and monitor it settled on. The helpers build the
// input by hand: Captured joins a record to the desktop it was taken on, Kept and Alone make a set
// with or without such desktops. The table test compares the choice, then passes it to
// ChosenStoredRecord, PlacementAdapted and PlacementLineSuffix. Two more tests cover a work area
// that does not start at 0,0 and, over many combinations, that the window stays within reach.
MonitorArea Monitor(CRect monitor, CRect work, bool primary, unsigned dpi, const char* identity) {
    MonitorArea area;
    area.monitor = monitor;
    area.work = work;
    area.primary = primary;
    area.dpi = dpi;
    // Copies at most one byte less than the field holds, so the last byte stays as MonitorArea set
    // it; a shorter identity is padded with zeros.
    std::strncpy(area.identity, identity, kMonitorIdentitySize - 1);
    return area;
}

// The studio's monitors: a primary with its taskbar at the bottom, a second to its right.
const MonitorArea kMain = Monitor({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true, 96, "MON-MAIN");
// The variants below keep this identity, except kSideReplaced, which has the rectangle of
// kSideLarger under another one. Their two cases therefore differ by identity alone: the same
// identity scales the window, a new one counts as the monitor being gone.
const MonitorArea kSide =
    Monitor({1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, false, 96, "MON-SIDE");
// The second monitor moved to the left of the primary.
const MonitorArea kSideLeft =
    Monitor({-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}, false, 96, "MON-SIDE");
// A larger one in its place, known by the same identity (a device name, as on older systems).
const MonitorArea kSideLarger =
    Monitor({1920, 0, 4480, 1440}, {1920, 0, 4480, 1440}, false, 96, "MON-SIDE");
// A new monitor in its place, with its own identity.
const MonitorArea kSideReplaced =
    Monitor({1920, 0, 4480, 1440}, {1920, 0, 4480, 1440}, false, 96, "MON-NEW");
// The second monitor at 150 %: in the record's 96-DPI pixels it is two thirds of its size.
const MonitorArea kSideScaled =
    Monitor({1920, 0, 2773, 683}, {1920, 0, 2773, 683}, false, 144, "MON-SIDE");
// The primary at 125 %, in 96-DPI pixels.
const MonitorArea kMainScaled =
    Monitor({0, 0, 1536, 864}, {0, 0, 1536, 832}, true, 120, "MON-MAIN");
// A projector, on on Mondays.
const MonitorArea kProjector =
    Monitor({-1024, 0, 0, 768}, {-1024, 0, 0, 768}, false, 96, "PROJECTOR");
// A 1280x1024 desktop, as Wine's under the test suite.
const MonitorArea kSmall = Monitor({0, 0, 1280, 1024}, {0, 0, 1280, 1024}, true, 96, "");

// Builds a record for a normal window with the given normal rectangle; fields not set here are
// zero.
PlacementRecord Record(CRect rect) {
    PlacementRecord record{};
    record.length = 44;
    record.showCmd = 1;
    // Not zero, so that the check of maxX in the table test notices a record built afresh instead
    // of copied from the stored one.
    record.minX = record.minY = record.maxX = record.maxY = -1;
    record.left = rect.left;
    record.top = rect.top;
    record.right = rect.right;
    record.bottom = rect.bottom;
    return record;
}

// Joins a record to the desktop it was captured on. holder is the index in monitors of the one Pro
// Tools was on, from zero, while the log counts from one: holder 1 is spoken as monitor 2. Nothing
// here checks that rect really lies on that monitor.
CapturedPlacement Captured(std::vector<MonitorArea> monitors, int holder, CRect rect) {
    CapturedPlacement placement;
    placement.record = Record(rect);
    // The count is set apart from the entries, and the loop below does not compare it with the
    // room in desktop.monitors; the lists captured in these tests have one or two entries.
    placement.desktop.count = static_cast<int>(monitors.size());
    for (std::size_t i = 0; i < monitors.size(); ++i)
        placement.desktop.monitors[i] = monitors[i];
    placement.desktop.holder = holder;
    return placement;
}

// Takes the placements newest first, and at least one, since front() of an empty vector is
// undefined. The order matters to the choice: when none was captured on today's desktop, the first
// whose monitor is there wins.
PlacementSet Kept(std::vector<CapturedPlacement> placements) {
    PlacementSet set;
    set.part = DesktopPart::kDesktops;
    // Must come before the move below, which leaves placements without its entries.
    set.latest = placements.front().record;
    set.placements = std::move(placements);
    return set;
}

// A set with the file's record and no captured desktop, so the choice must report placement -1.
// part says why there is none; with kNewerVersion the rectangle comes out as with kNone, and only
// the words of the log line differ.
PlacementSet Alone(CRect rect, DesktopPart part = DesktopPart::kNone) {
    PlacementSet set;
    set.part = part;
    set.latest = Record(rect);
    return set;
}

// Pro Tools on the second monitor, 80,100 into it, 1000x700.
const CRect kOnSide{2000, 100, 3000, 800};

// One row of the table: the stored set and today's monitors go in, the other fields are what must
// come out.
struct ChoiceCase {
    const char* name;
    PlacementSet set;
    std::vector<MonitorArea> today;
    // Tells how the monitor was found, not whether the rectangle changed. In
    // ReplacedByALargerOneOfItsOwn it is kMonitorGone, yet the rectangle already lies on the new
    // monitor, so it stays as stored and the line has no "adapted".
    PlacementCase how;
    int placement; // the one used, -1 for the file's record alone
    int target;    // today's monitor, by index
    // In 96-DPI workspace pixels, like the stored record. On a work area of another size each edge
    // is scaled and rounded: for kOnSide on kSideScaled the left edge 80 becomes 80 * 853 / 1280 =
    // 53, giving 1973, and the right edge 1080 becomes 720, giving 2640. Scaling the width instead
    // would give 666 and end at 2639. When the monitor is gone the size is kept and the window
    // slid: 1000 wide on kMain ends at 1920 and starts at 920.
    CRect applied;
    // True when the size had to change to suit the work area, not when the window was merely moved
    // or scaled along with its monitor: 2010x1110 cut to 1920x1040 is fitted, 800x700 brought down
    // from top -200 to 0 is not.
    bool fitted;
    // Empty when the file's record alone applies where it is; otherwise it starts with its own
    // semicolon, as it follows the rectangle directly.
    const char* line; // what the placement line adds past the rectangle
};

// Needs no simulated desktop: the monitors of today come from the case and are passed in as
// arguments.
class PlacementChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

// Checks the choice field by field, then the two functions that read it, so a wrong rectangle and
// a wrong wording show up as separate failures.
TEST_P(PlacementChoiceTable, PlacesWhereTheRuleSaysAndSaysSo) {
    const ChoiceCase& c = GetParam();
    int count = static_cast<int>(c.today.size());
    PlacementChoice choice = ChoosePlacement(c.set, c.today.data(), count);
    // Compared as numbers, so that a failure prints the two values of the enumeration readably.
    EXPECT_EQ(static_cast<int>(choice.how), static_cast<int>(c.how));
    EXPECT_EQ(choice.placement, c.placement);
    EXPECT_EQ(choice.target, c.target);
    EXPECT_EQ(choice.fitted, c.fitted);
    // Edge by edge, so that a failure names the edge that is off.
    EXPECT_EQ(choice.record.left, c.applied.left);
    EXPECT_EQ(choice.record.top, c.applied.top);
    EXPECT_EQ(choice.record.right, c.applied.right);
    EXPECT_EQ(choice.record.bottom, c.applied.bottom);
    // Everything but the normal rectangle is the stored record's.
    const PlacementRecord& stored = ChosenStoredRecord(c.set, choice);
    // showCmd and maxX stand for the fields outside the normal rectangle: the choice may move the
    // window but must not alter how it is shown.
    EXPECT_EQ(choice.record.showCmd, stored.showCmd);
    EXPECT_EQ(choice.record.maxX, stored.maxX);
    // Adapted must mean exactly that at least one edge differs from the stored record. A monitor
    // that was renumbered, or replaced where the rectangle still fits, is no adaptation.
    EXPECT_EQ(PlacementAdapted(choice, stored),
              stored.left != c.applied.left || stored.top != c.applied.top ||
                  stored.right != c.applied.right || stored.bottom != c.applied.bottom);
    // The suffix gets the same monitors as the choice, since target is an index into them; another
    // list or order would name the wrong monitor.
    EXPECT_EQ(std::string(PlacementLineSuffix(c.set, choice, c.today.data(), count).GetString()),
              c.line);
}

// The cases with a record alone show when it is left as stored. With 700 of its 1000 pixels of
// width on the screen it stays, even starting at -300; with only 280 of them on, it is brought on.
// A size beyond the work area is left too, as 1500x1200 at 0,0 on 1280x1024; the same lower right
// corner with its top at -40 puts the caption off the screen, and then the window is moved and
// fitted. An upside-down rectangle gets a height of 32: top 992, bottom 1024.
INSTANTIATE_TEST_SUITE_P(
    Desktops, PlacementChoiceTable,
    ::testing::Values(
        ChoiceCase{"SameDesktopTheRecordExactly",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain, kSide},
                   PlacementCase::kSameDesktop,
                   0,
                   1,
                   kOnSide,
                   false,
                   "; placement 1 of 1, captured on this desktop"},
        // The same monitors in another order: the same desktop, numbering is not arrangement.
        ChoiceCase{"RenumberedTheSameDesktop",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kSide, kMain},
                   PlacementCase::kSameDesktop,
                   0,
                   0,
                   kOnSide,
                   false,
                   "; placement 1 of 1, captured on this desktop"},
        // A projector came on and took the first number: Pro Tools' monitor is found by its
        // identity, unchanged, and the record applies as it is.
        ChoiceCase{"RenumberedByAnotherMonitorFoundByIdentity",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kProjector, kSide, kMain},
                   PlacementCase::kMonitorThere,
                   0,
                   1,
                   kOnSide,
                   false,
                   "; placement 1 of 1, captured on 2 monitors, 1920x1080 and 1280x1024, Pro "
                   "Tools on monitor 2"},
        ChoiceCase{"MovedSamePlaceOnIt",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain, kSideLeft},
                   PlacementCase::kMonitorScaled,
                   0,
                   1,
                   {-1200, 100, -200, 800},
                   false,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 2; found 2 monitors, 1920x1080 and 1280x1024; placed on "
                   "monitor 2 (1280x1024), its own, at the same place relative to its work area"},
        ChoiceCase{"GoneOntoThePrimaryFitted",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain},
                   PlacementCase::kMonitorGone,
                   0,
                   0,
                   {920, 100, 1920, 800},
                   false,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 2; found 1 monitor, 1920x1080; placed on monitor 1 "
                   "(1920x1080, primary), since the monitor it was captured on is not there"},
        ChoiceCase{"GoneOntoTheOneHoldingMost",
                   Kept({Captured({kMain, kSide}, 1, {1500, 100, 2500, 800})}),
                   {kProjector, kMain},
                   PlacementCase::kMonitorGone,
                   0,
                   1,
                   {920, 100, 1920, 800},
                   false,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 2; found 2 monitors, 1024x768 and 1920x1080; placed on "
                   "monitor 2 (1920x1080, primary), since the monitor it was captured on is not "
                   "there"},
        ChoiceCase{"ReplacedByALargerOneOfItsOwn",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain, kSideReplaced},
                   PlacementCase::kMonitorGone,
                   0,
                   1,
                   kOnSide,
                   false,
                   "; placement 1 of 1, captured on 2 monitors, 1920x1080 and 1280x1024, Pro "
                   "Tools on monitor 2"},
        ChoiceCase{"ReplacedByALargerOneOfTheSameNameScaled",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain, kSideLarger},
                   PlacementCase::kMonitorScaled,
                   0,
                   1,
                   {2080, 141, 4080, 1125},
                   false,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 2; found 2 monitors, 1920x1080 and 2560x1440; placed on "
                   "monitor 2 (2560x1440), its own, at the same place relative to its work area"},
        ChoiceCase{"AnotherScaleOnItsMonitor",
                   Kept({Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain, kSideScaled},
                   PlacementCase::kMonitorScaled,
                   0,
                   1,
                   {1973, 67, 2640, 534},
                   false,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 2; found 2 monitors, 1920x1080 and 853x683; placed on "
                   "monitor 2 (853x683), its own, at the same place relative to its work area"},
        ChoiceCase{
            "TwoScalesThePrimaryNowAt125",
            Kept({Captured({kMain, kSideScaled}, 0, {100, 100, 1100, 800})}),
            {kMainScaled, kSideScaled},
            PlacementCase::kMonitorScaled,
            0,
            0,
            {80, 80, 880, 640},
            false,
            "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 853x683, Pro "
            "Tools on monitor 1; found 2 monitors, 1536x864 and 853x683; placed on monitor 1 "
            "(1536x864, primary), its own, at the same place relative to its work area"},
        ChoiceCase{"LargerThanItsWorkAreaFitted",
                   Kept({Captured({kMain, kSide}, 0, {-10, -10, 2000, 1100})}),
                   {kMain},
                   PlacementCase::kMonitorThere,
                   0,
                   0,
                   {0, 0, 1920, 1040},
                   true,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 1; found 1 monitor, 1920x1080; placed on monitor 1 "
                   "(1920x1080, primary), fitted to its work area"},
        ChoiceCase{"CaptionAboveTheWorkAreaBroughtDown",
                   Kept({Captured({kMain, kSide}, 0, {300, -200, 1100, 500})}),
                   {kMain},
                   PlacementCase::kMonitorThere,
                   0,
                   0,
                   {300, 0, 1100, 700},
                   false,
                   "; placement 1 of 1; adapted: captured on 2 monitors, 1920x1080 and 1280x1024, "
                   "Pro Tools on monitor 1; found 1 monitor, 1920x1080; placed on monitor 1 "
                   "(1920x1080, primary), its caption bar brought onto its work area"},
        ChoiceCase{"SeveralTheOneCapturedHere",
                   Kept({Captured({kMain, kProjector}, 0, {10, 10, 900, 700}),
                         Captured({kMain, kSide}, 1, kOnSide)}),
                   {kMain, kSide},
                   PlacementCase::kSameDesktop,
                   1,
                   1,
                   kOnSide,
                   false,
                   "; placement 2 of 2, captured on this desktop"},
        ChoiceCase{"SeveralNoneHereTheNewestWhoseMonitorIsThere",
                   Kept({Captured({kMain, kSide}, 1, kOnSide),
                         Captured({kMain, kProjector}, 0, {10, 10, 900, 700})}),
                   {kMain},
                   PlacementCase::kMonitorThere,
                   1,
                   0,
                   {10, 10, 900, 700},
                   false,
                   "; placement 2 of 2, captured on 2 monitors, 1920x1080 and 1024x768, Pro Tools "
                   "on monitor 1"},
        ChoiceCase{"RecordAloneOnScreenAsStored",
                   Alone({120, 100, 900, 640}),
                   {kSmall},
                   PlacementCase::kRecordAlone,
                   -1,
                   0,
                   {120, 100, 900, 640},
                   false,
                   ""},
        ChoiceCase{"RecordAloneWhollyOffScreenAsWindowsDoes",
                   Alone({3000, 3000, 3640, 3480}),
                   {kSmall},
                   PlacementCase::kBroughtOn,
                   -1,
                   0,
                   {640, 544, 1280, 1024},
                   false,
                   "; adapted: captured on a desktop not kept with the record; found 1 monitor, "
                   "1280x1024; placed on monitor 1 (1280x1024, primary), since it was off screen "
                   "at 3000,3000-3640,3480"},
        ChoiceCase{"RecordAloneMostlyOffScreen",
                   Alone({1000, 100, 2000, 600}),
                   {kSmall},
                   PlacementCase::kBroughtOn,
                   -1,
                   0,
                   {280, 100, 1280, 600},
                   false,
                   "; adapted: captured on a desktop not kept with the record; found 1 monitor, "
                   "1280x1024; placed on monitor 1 (1280x1024, primary), since it was off screen "
                   "at 1000,100-2000,600"},
        ChoiceCase{"RecordAloneHalfOnAMissingMonitorKeepsWhatIsOn",
                   Alone({-300, 100, 700, 600}),
                   {kSmall},
                   PlacementCase::kRecordAlone,
                   -1,
                   0,
                   {-300, 100, 700, 600},
                   false,
                   ""},
        // Another tool's record for a larger monitor, in sight: as that tool meant it.
        ChoiceCase{"RecordAloneLargerThanTheWorkAreaAsStored",
                   Alone({0, 0, 1500, 1200}),
                   {kSmall},
                   PlacementCase::kRecordAlone,
                   -1,
                   0,
                   {0, 0, 1500, 1200},
                   false,
                   ""},
        ChoiceCase{"RecordAloneCaptionOffAndLargerFitted",
                   Alone({-50, -40, 1500, 1200}),
                   {kSmall},
                   PlacementCase::kBroughtOn,
                   -1,
                   0,
                   {0, 0, 1280, 1024},
                   true,
                   "; adapted: captured on a desktop not kept with the record; found 1 monitor, "
                   "1280x1024; placed on monitor 1 (1280x1024, primary), since it was off screen "
                   "at -50,-40-1500,1200, fitted to its work area"},
        // A rectangle upside down (its bottom above its top) and far below the screen: brought on
        // as a window the least size that can be seen and taken by its caption.
        ChoiceCase{"RecordAloneUpsideDownBroughtOnAtTheLeastSize",
                   Alone({2000, 7471144, 793600, 2917376}),
                   {kSmall},
                   PlacementCase::kBroughtOn,
                   -1,
                   0,
                   {0, 992, 1280, 1024},
                   true,
                   "; adapted: captured on a desktop not kept with the record; found 1 monitor, "
                   "1280x1024; placed on monitor 1 (1280x1024, primary), since it was off screen "
                   "at 2000,7471144-793600,2917376, fitted to its work area"},
        ChoiceCase{"NewerVersionTheRecordAlone",
                   Alone({3000, 3000, 3640, 3480}, DesktopPart::kNewerVersion),
                   {kSmall},
                   PlacementCase::kBroughtOn,
                   -1,
                   0,
                   {640, 544, 1280, 1024},
                   false,
                   "; adapted: captured on a desktop kept by a newer Kelvara, which this one does "
                   "not read; found 1 monitor, 1280x1024; placed on monitor 1 (1280x1024, "
                   "primary), since it was off screen at 3000,3000-3640,3480"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The record's rectangle is in workspace coordinates: a taskbar on the left or at the top moves
// the work area, and the placement keeps its place relative to the work area it lands on.
TEST(PlacementChoiceWorkspace, ATaskbarOnTheLeftIsAllowedForOnBothSides) {
    // The work area starts at x 60, so workspace and screen coordinates differ by 60 here; with
    // the other monitors of this file as the primary the two would agree and a missed conversion
    // would not show.
    MonitorArea leftBar = Monitor({0, 0, 1280, 1024}, {60, 0, 1280, 1024}, true, 96, "A");
    // Wholly off to the right: onto the work area's right edge, 1220 wide in workspace terms.
    PlacementSet set = Alone({3000, 100, 3640, 580});
    // A single monitor passed as a list of one.
    PlacementChoice choice = ChoosePlacement(set, &leftBar, 1);
    EXPECT_EQ(static_cast<int>(choice.how), static_cast<int>(PlacementCase::kBroughtOn));
    // The window keeps its width of 640 and ends at the screen's right edge: 1280 on the screen is
    // 1220 in the workspace, so it runs from 580 to 1220. Leaving out the conversion would store
    // 1280, which is 1340 on the screen.
    EXPECT_EQ(choice.record.left, 1280 - 640 - 60);
    EXPECT_EQ(choice.record.right, 1280 - 60);
    // Converts back to confirm that the stored edge means the screen's edge. Only the right edge
    // is looked at, so the top and bottom passed here are fillers.
    EXPECT_EQ(
        WorkspaceToScreen(CRect{choice.record.left, 0, choice.record.right, 10}, &leftBar, 1).right,
        1280);
}

// Whatever the desktops, unless captured on today's, the window's caption bar lies on a work area
// and it is no larger than the monitor it goes onto.
TEST(PlacementChoiceSight, NoRecordLeavesProToolsOutOfSight) {
    // The same two monitors appear in both orders, so that nothing depends on the primary being
    // listed first; the last pair has both monitors scaled.
    const std::vector<std::vector<MonitorArea>> desktops = {
        {kSmall}, {kMain, kSide}, {kSide, kMain}, {kMain, kSideLeft}, {kMainScaled, kSideScaled}};
    // Chosen to strain the edges: far off above and to the left, far off below, larger than any of
    // the monitors, across the lower right corner of kMain, a top at 1030 that leaves 10 pixels
    // above kMain's work area bottom of 1040, and a right edge at -1290, 10 pixels short of
    // kSideLeft.
    const CRect rects[] = {{-5000, -5000, -4000, -4000}, {3000, 3000, 3640, 3480},
                           {-100, -100, 5000, 5000},     {1900, 1000, 2600, 1500},
                           {0, 1030, 800, 1600},         {-2000, 200, -1290, 900}};
    // Five desktops, six rectangles and three kinds of set make 90 choices.
    for (const auto& today : desktops) {
        int count = static_cast<int>(today.size());
        for (const CRect& rect : rects) {
            // The three ways a record can arrive: with no desktop, captured on kMain and kSide,
            // and captured on a projector that none of these desktops has. The second is today's
            // own desktop for two of the five.
            for (const PlacementSet& set : {Alone(rect), Kept({Captured({kMain, kSide}, 1, rect)}),
                                            Kept({Captured({kProjector}, 0, rect)})}) {
                PlacementChoice choice = ChoosePlacement(set, today.data(), count);
                // A record captured on today's desktop applies unchanged, even where that leaves
                // it outside a work area, so the checks below do not hold for it.
                if (choice.how == PlacementCase::kSameDesktop)
                    continue; // captured here, and checked as it was written
                // ASSERT rather than EXPECT, as it ends the test: a target of -1 would become a
                // huge index in the next line.
                ASSERT_GE(choice.target, 0);
                const MonitorArea& on = today[static_cast<std::size_t>(choice.target)];
                // The record is in workspace coordinates and the work areas are in screen ones, so
                // it is converted before they are compared.
                CRect placed = WorkspaceToScreen(CRect{choice.record.left, choice.record.top,
                                                       choice.record.right, choice.record.bottom},
                                                 today.data(), count);
                // Names the rectangle and the number of monitors in the failures of this round;
                // without it the loops would not tell which combination failed.
                SCOPED_TRACE(testing::Message() << "rect " << rect.left << "," << rect.top << " on "
                                                << count << " monitors");
                // A top above the work area would put the caption bar out of reach of the mouse.
                EXPECT_GE(placed.top, on.work.top);
                // At least 30 pixels must remain between the window's top and the work area's
                // bottom, so that the caption bar can be taken; the least height of 32 in the
                // table satisfies this.
                EXPECT_LE(placed.top + 30, on.work.bottom);
                // Size only: the window may still reach past the sides or the bottom of the work
                // area.
                EXPECT_LE(placed.right - placed.left, on.work.right - on.work.left);
                EXPECT_LE(placed.bottom - placed.top, on.work.bottom - on.work.top);
                // The shared width must be above zero, as merely touching edges show nothing. It
                // is no stricter because a record partly off the side may stay where it is. The
                // parentheses around std::min and std::max keep the Windows macros of the same
                // names from expanding.
                EXPECT_GT((std::min)(placed.right, on.work.right) -
                              (std::max)(placed.left, on.work.left),
                          0);
            }
        }
    }
}

} // namespace
