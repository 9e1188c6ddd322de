// The desktop picture's geometry: monitors and placement rectangles (workspace coordinates, as the
// placement file holds them) scaled into the picture's area; and the facts its words are made of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/desktop_picture.h"
#include "tests/native/case_name.h"

namespace {

constexpr CRect kNone{-1, -1, -1, -1};

struct PictureCase {
    const char* name;
    std::vector<MonitorArea> monitors;
    CRect stored;  // kNone: no placement stored
    CRect current; // kNone: Pro Tools is not running
    CRect canvas;
    std::vector<CRect> expectedMonitors;
    std::vector<CRect> expectedWorks;
    int expectedPrimary;
    CRect expectedStored;
    bool expectedOnMonitor;
    CRect expectedCurrent;
};

bool Same(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const CRect& r) {
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + "}";
}

class PictureGeometry : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureGeometry, ScalesMonitorsAndRectanglesIntoTheCanvas) {
    const PictureCase& c = GetParam();
    bool hasStored = !Same(c.stored, kNone);
    bool hasCurrent = !Same(c.current, kNone);
    DesktopPicture picture = DrawDesktopPicture(
        c.monitors.data(), static_cast<int>(c.monitors.size()), hasStored ? &c.stored : nullptr,
        hasCurrent ? &c.current : nullptr, c.canvas);
    ASSERT_EQ(picture.count, static_cast<int>(c.expectedMonitors.size()));
    for (int i = 0; i < picture.count; ++i) {
        EXPECT_PRED2(Same, picture.monitors[i], c.expectedMonitors[i])
            << "monitor " << i << ": " << Text(picture.monitors[i]);
        EXPECT_PRED2(Same, picture.works[i], c.expectedWorks[i])
            << "work area " << i << ": " << Text(picture.works[i]);
    }
    EXPECT_EQ(picture.primary, c.expectedPrimary);
    EXPECT_EQ(picture.hasStored, hasStored);
    if (hasStored) {
        EXPECT_PRED2(Same, picture.stored, c.expectedStored) << Text(picture.stored);
        EXPECT_EQ(picture.storedOnMonitor, c.expectedOnMonitor);
    }
    EXPECT_EQ(picture.hasCurrent, hasCurrent);
    if (hasCurrent) {
        EXPECT_PRED2(Same, picture.current, c.expectedCurrent) << Text(picture.current);
    }
}

// A 1600 x 800 monitor with a 40-pixel taskbar at its foot.
const MonitorArea kPrimary{{0, 0, 1600, 800}, {0, 0, 1600, 760}, true};

INSTANTIATE_TEST_SUITE_P(
    Table, PictureGeometry,
    ::testing::Values(
        // 1/8: the monitor fills the canvas; the taskbar's 40 pixels are 5.
        PictureCase{"one monitor",
                    {kPrimary},
                    {160, 80, 960, 560},
                    kNone,
                    {0, 0, 200, 100},
                    {{0, 0, 200, 100}},
                    {{0, 0, 200, 95}},
                    0,
                    {20, 10, 120, 70},
                    true,
                    kNone},
        // 1/16, centred in height; the stored window lies on the second monitor, Pro Tools is
        // now on the first.
        PictureCase{"two side by side",
                    {kPrimary, {{1600, 0, 3200, 800}, {1600, 0, 3200, 800}, false}},
                    {1760, 80, 2560, 560},
                    {0, 0, 800, 400},
                    {0, 0, 200, 100},
                    {{0, 25, 100, 75}, {100, 25, 200, 75}},
                    {{0, 25, 100, 72}, {100, 25, 200, 75}},
                    0,
                    {110, 30, 160, 60},
                    true,
                    {0, 25, 50, 50}},
        // The upper monitor has its taskbar at its top: its workspace starts 40 pixels lower,
        // and the stored rectangle is moved by that much. 1/16, centred in width.
        PictureCase{"one above with negative coordinates",
                    {kPrimary, {{-400, -800, 1200, 0}, {-400, -760, 1200, 0}, false}},
                    {-240, -720, 560, -320},
                    kNone,
                    {0, 0, 200, 100},
                    {{62, 50, 162, 100}, {37, 0, 137, 50}},
                    {{62, 50, 162, 97}, {37, 2, 137, 50}},
                    0,
                    {47, 7, 97, 32},
                    true,
                    kNone},
        // Drawn where it is, beside the monitor, with the picture widened to hold it; flagged.
        PictureCase{"a rectangle on no monitor",
                    {kPrimary},
                    {1800, 0, 2200, 400},
                    kNone,
                    {0, 0, 200, 100},
                    {{0, 14, 145, 86}},
                    {{0, 14, 145, 83}},
                    0,
                    {163, 14, 200, 50},
                    false,
                    kNone},
        // A canvas twice the size, away from the origin (the picture at 200%): 1/4.
        PictureCase{"scaling",
                    {kPrimary},
                    {160, 80, 960, 560},
                    {0, 0, 1600, 760},
                    {10, 20, 410, 220},
                    {{10, 20, 410, 220}},
                    {{10, 20, 410, 210}},
                    0,
                    {50, 40, 250, 160},
                    true,
                    {10, 20, 410, 210}},
        // No monitor marked primary: none is drawn as such, and the first one's work area
        // places a rectangle that is on none.
        PictureCase{"no primary",
                    {{{0, 0, 1600, 800}, {0, 40, 1600, 800}, false}},
                    kNone,
                    kNone,
                    {0, 0, 200, 100},
                    {{0, 0, 200, 100}},
                    {{0, 5, 200, 100}},
                    -1,
                    kNone,
                    true,
                    kNone}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

TEST(PictureGeometryRule, AStraddlingRectangleFollowsTheMonitorItOverlapsMost) {
    MonitorArea monitors[] = {kPrimary, {{1600, 0, 3200, 800}, {1600, 40, 3200, 800}, false}};
    bool onMonitor = false;
    // Mostly on the second monitor, whose taskbar is at its top.
    CRect screen = WorkspaceToScreen(CRect{1500, 0, 2000, 300}, monitors, 2, &onMonitor);
    EXPECT_TRUE(onMonitor);
    EXPECT_EQ(screen.top, 40);
    EXPECT_EQ(screen.left, 1500);
    // Mostly on the first: not moved.
    screen = WorkspaceToScreen(CRect{1000, 0, 1700, 300}, monitors, 2, &onMonitor);
    EXPECT_EQ(screen.top, 0);
}

// --- the labels: each whole, inside the picture, apart from the others, on its rectangle where
// it fits there

enum class Where { kInside, kBeside, kLeftOut };

struct LabelCase {
    const char* name;
    int scale; // the labels' sizes as the dialog font draws them at this scale
    CRect area;
    CRect work; // the primary monitor's work area
    CRect current;
    CRect stored;
    Where expected[kPictureLabelCount]; // Primary, Pro Tools now, Stored
};

// One line of the label as the simulated dialog font draws it: 6 by 13 pixels a character at
// 100%.
CRect Extent(const char* text, int scale) {
    return CRect{0, 0, static_cast<int>(std::string(text).size()) * 6 * scale / 100,
                 13 * scale / 100};
}

bool Within(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Apart(const CRect& a, const CRect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

class LabelPlacement : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelPlacement, NeverCutsOrOverlapsALabel) {
    const LabelCase& c = GetParam();
    DesktopPicture picture;
    picture.count = 1;
    picture.monitors[0] = c.area;
    picture.works[0] = c.work;
    picture.primary = 0;
    picture.hasCurrent = !Same(c.current, kNone);
    picture.current = c.current;
    picture.hasStored = !Same(c.stored, kNone);
    picture.stored = c.stored;
    const char* texts[kPictureLabelCount] = {"Primary", "Pro Tools now", "Stored"};
    CRect extents[kPictureLabelCount];
    for (int i = 0; i < kPictureLabelCount; ++i)
        extents[i] = Extent(texts[i], c.scale);
    LabelPlaces places = PlaceLabels(picture, extents, c.area);
    const CRect owners[kPictureLabelCount] = {c.work, c.current, c.stored};
    for (int i = 0; i < kPictureLabelCount; ++i) {
        SCOPED_TRACE(texts[i]);
        const CRect& box = places.boxes[i];
        Where where = !places.shown[i]         ? Where::kLeftOut
                      : Within(box, owners[i]) ? Where::kInside
                                               : Where::kBeside;
        EXPECT_EQ(where, c.expected[i]) << Text(box);
        if (!places.shown[i])
            continue;
        EXPECT_EQ(box.Width(), extents[i].Width()) << Text(box);
        EXPECT_EQ(box.Height(), extents[i].Height()) << Text(box);
        EXPECT_PRED2(Within, box, c.area) << Text(box);
        for (int j = i + 1; j < kPictureLabelCount; ++j) {
            if (places.shown[j]) {
                EXPECT_PRED2(Apart, box, places.boxes[j])
                    << Text(box) << " meets " << texts[j] << " at " << Text(places.boxes[j]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabelPlacement,
    ::testing::Values(
        LabelCase{"roomy at 100%",
                  100,
                  {0, 0, 400, 160},
                  {10, 10, 390, 150},
                  {40, 40, 200, 120},
                  {220, 30, 380, 140},
                  {Where::kInside, Where::kInside, Where::kInside}},
        LabelCase{"roomy at 200%",
                  200,
                  {0, 0, 800, 320},
                  {20, 20, 780, 300},
                  {80, 80, 400, 240},
                  {440, 60, 760, 280},
                  {Where::kInside, Where::kInside, Where::kInside}},
        // After a capture: both labels on the one rectangle, one below the other.
        LabelCase{"the window where the stored placement puts it",
                  100,
                  {0, 0, 400, 160},
                  {10, 10, 390, 150},
                  {100, 40, 300, 140},
                  {100, 40, 300, 140},
                  {Where::kInside, Where::kInside, Where::kInside}},
        // A small window over the stored rectangle: its label goes below it.
        LabelCase{"a small window on the stored rectangle",
                  100,
                  {0, 0, 400, 160},
                  {10, 10, 390, 150},
                  {150, 60, 210, 90},
                  {145, 55, 215, 95},
                  {Where::kInside, Where::kBeside, Where::kInside}},
        // The labels at 200% on the picture's least height: what has no room is left out.
        LabelCase{"labels larger than the picture at 200%",
                  200,
                  {0, 0, 120, 60},
                  {5, 5, 115, 55},
                  {10, 10, 110, 50},
                  {10, 10, 110, 50},
                  {Where::kLeftOut, Where::kLeftOut, Where::kInside}},
        LabelCase{"no window and no placement",
                  150,
                  {0, 0, 300, 120},
                  {10, 10, 290, 110},
                  kNone,
                  kNone,
                  {Where::kInside, Where::kLeftOut, Where::kLeftOut}},
        // A stored rectangle at the picture's edge, too narrow for its label: beside it, kept in
        // the picture.
        LabelCase{"a narrow stored rectangle at the edge",
                  100,
                  {0, 0, 400, 160},
                  {10, 10, 390, 150},
                  {40, 40, 200, 120},
                  {380, 20, 398, 60},
                  {Where::kInside, Where::kInside, Where::kBeside}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// --- the picture's facts, which the settings window tells in words

struct FactsCase {
    const char* name;
    std::vector<MonitorArea> monitors;
    bool noList; // the monitors could not be read at all
    PlacementFileState file;
    CRect stored;
    bool seen;
    bool minimised;
    CRect current;
    PictureFacts expected;
};

void PrintTo(const FactsCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureFactsTable : public ::testing::TestWithParam<FactsCase> {};

TEST_P(PictureFactsTable, TellWhatIsShownAndWhere) {
    const FactsCase& c = GetParam();
    PictureScene scene;
    scene.monitors = c.noList ? nullptr : c.monitors.data();
    scene.count = static_cast<int>(c.monitors.size());
    scene.file = c.file;
    scene.stored = c.stored;
    scene.proToolsSeen = c.seen;
    scene.proToolsMinimised = c.minimised;
    scene.current = c.current;
    const PictureFacts facts = FactsOfPicture(scene);
    const PictureFacts& e = c.expected;
    EXPECT_EQ(facts.monitors, e.monitors);
    EXPECT_EQ(facts.stored, e.stored);
    EXPECT_EQ(facts.proTools, e.proTools);
    EXPECT_EQ(facts.proToolsWhereStored, e.proToolsWhereStored);
    const std::pair<const PicturePlace*, const PicturePlace*> places[] = {
        {&facts.storedPlace, &e.storedPlace}, {&facts.proToolsPlace, &e.proToolsPlace}};
    for (const auto& [got, want] : places) {
        EXPECT_TRUE(Same(got->rect, want->rect));
        EXPECT_EQ(got->monitor, want->monitor);
        EXPECT_EQ(got->primary, want->primary);
    }
}

const MonitorArea kLeftSecondary{{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}, false};
const MonitorArea kMainPrimary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true};

PictureFacts Facts(int monitors, PictureStored stored, PicturePlace storedPlace,
                   PictureProTools proTools, PicturePlace proToolsPlace, bool whereStored) {
    PictureFacts facts;
    facts.monitors = monitors;
    facts.stored = stored;
    facts.storedPlace = storedPlace;
    facts.proTools = proTools;
    facts.proToolsPlace = proToolsPlace;
    facts.proToolsWhereStored = whereStored;
    return facts;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureFactsTable,
    ::testing::Values(
        FactsCase{"stored on the secondary, Pro Tools there too",
                  {kLeftSecondary, kMainPrimary},
                  false,
                  PlacementFileState::kApplies,
                  {-1000, 50, -200, 500},
                  true,
                  false,
                  {-1000, 50, -200, 500},
                  Facts(2, PictureStored::kPlacement, {{-1000, 50, -200, 500}, 0, false},
                        PictureProTools::kShown, {{-1000, 50, -200, 500}, 0, false}, true)},
        FactsCase{"stored off every monitor, Pro Tools minimised on the primary",
                  {kLeftSecondary, kMainPrimary},
                  false,
                  PlacementFileState::kApplies,
                  {5000, 100, 5800, 640},
                  true,
                  true,
                  {100, 80, 900, 600},
                  Facts(2, PictureStored::kPlacement, {{5000, 100, 5800, 640}, -1, false},
                        PictureProTools::kMinimised, {{100, 80, 900, 600}, 1, true}, false)},
        FactsCase{"an unusable file: no stored place, and Pro Tools never where it puts it",
                  {kMainPrimary},
                  false,
                  PlacementFileState::kTooShort,
                  {100, 80, 900, 600},
                  true,
                  false,
                  {100, 80, 900, 600},
                  Facts(1, PictureStored::kUnusable, {}, PictureProTools::kShown,
                        {{100, 80, 900, 600}, 0, true}, false)},
        FactsCase{"no file, Pro Tools not running",
                  {kMainPrimary},
                  false,
                  PlacementFileState::kMissing,
                  {},
                  false,
                  false,
                  {},
                  Facts(1, PictureStored::kNone, {}, PictureProTools::kNotRunning, {}, false)},
        FactsCase{"the monitors unread: no monitor, nothing on one",
                  {kMainPrimary},
                  true,
                  PlacementFileState::kApplies,
                  {100, 80, 900, 600},
                  true,
                  false,
                  {100, 80, 900, 600},
                  Facts(0, PictureStored::kPlacement, {{100, 80, 900, 600}, -1, false},
                        PictureProTools::kShown, {{100, 80, 900, 600}, -1, false}, true)}),
    [](const ::testing::TestParamInfo<FactsCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

} // namespace
