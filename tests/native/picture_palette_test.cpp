// The desktop picture's palette: in a high-contrast theme only the four system colours the theme
// sets, and in both palettes rectangles that differ by their line, not only by colour.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "model/picture_palette.h"
#include "tests/native/case_name.h"

namespace {

struct Part {
    const char* name;
    std::function<PaletteColor(const PicturePalette&)> color;
    PaletteColor normal;
    PaletteColor highContrast;
};

bool Same(const PaletteColor& a, const PaletteColor& b) {
    return a.system == b.system && (a.system >= 0 || a.rgb == b.rgb);
}

std::string Show(const PaletteColor& c) {
    return c.system >= 0 ? "system " + std::to_string(c.system) : "rgb " + std::to_string(c.rgb);
}

class PaletteTable : public ::testing::TestWithParam<Part> {};

TEST_P(PaletteTable, EachPartTakesItsColourInBothThemes) {
    const Part& part = GetParam();
    PaletteColor normal = part.color(PaletteFor(false));
    PaletteColor contrast = part.color(PaletteFor(true));
    EXPECT_TRUE(Same(normal, part.normal)) << Show(normal);
    EXPECT_TRUE(Same(contrast, part.highContrast)) << Show(contrast);
}

constexpr PaletteColor Fixed(std::uint32_t rgb) {
    return PaletteColor{-1, rgb};
}
constexpr PaletteColor Sys(int index) {
    return PaletteColor{index, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaletteTable,
    ::testing::Values(
        Part{"backdrop", [](const PicturePalette& p) { return p.backdrop; }, Fixed(0x505050),
             Sys(kSysColorWindow)},
        Part{"taskbar", [](const PicturePalette& p) { return p.taskbar; }, Fixed(0x303030),
             Sys(kSysColorGrayText)},
        Part{"work area", [](const PicturePalette& p) { return p.workArea; }, Fixed(0xF0D8B0),
             Sys(kSysColorWindow)},
        Part{"labels", [](const PicturePalette& p) { return p.text; }, Fixed(0),
             Sys(kSysColorWindowText)},
        Part{"monitor edge", [](const PicturePalette& p) { return p.monitorEdge.color; }, Fixed(0),
             Sys(kSysColorWindowText)},
        Part{"stored edge", [](const PicturePalette& p) { return p.storedEdge.color; },
             Fixed(0xC04000), Sys(kSysColorHighlight)},
        Part{"off-monitor edge", [](const PicturePalette& p) { return p.offMonitorEdge.color; },
             Fixed(0x0000E0), Sys(kSysColorHighlight)},
        Part{"Pro Tools edge", [](const PicturePalette& p) { return p.currentEdge.color; },
             Fixed(0x008000), Sys(kSysColorWindowText)}),
    [](const ::testing::TestParamInfo<Part>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

TEST(PaletteLines, TheRectanglesDifferByLineInBothThemes) {
    for (bool contrast : {false, true}) {
        PicturePalette p = PaletteFor(contrast);
        std::set<std::pair<int, int>> lines;
        for (const PaletteLine* line :
             {&p.monitorEdge, &p.storedEdge, &p.offMonitorEdge, &p.currentEdge})
            lines.insert({static_cast<int>(line->kind), line->width});
        EXPECT_EQ(lines.size(), 4u) << (contrast ? "high contrast" : "normal");
    }
}

TEST(PaletteLines, HighContrastUsesOnlyTheThemesColours) {
    PicturePalette p = PaletteFor(true);
    const std::set<int> allowed{kSysColorWindow, kSysColorWindowText, kSysColorHighlight,
                                kSysColorGrayText};
    for (const PaletteColor& c : {p.backdrop, p.taskbar, p.workArea, p.text, p.monitorEdge.color,
                                  p.storedEdge.color, p.offMonitorEdge.color, p.currentEdge.color})
        EXPECT_EQ(allowed.count(c.system), 1u) << Show(c);
}

} // namespace
