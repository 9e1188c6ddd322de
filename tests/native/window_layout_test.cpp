// Where the settings window's sections go at every display scale on the common laptop and desktop
// work areas: the window must fit with nothing cut off, the picture shrinks before the sections
// go side by side, and it is left out only when nothing else fits. The sections' sizes are the
// template's (settings_app/kelvara_settings.rc) at Windows' dialog font (6 by 13 pixels per four
// by eight dialog units at 100%), with the lower section as it usually is (the sign-in box and the
// last start's line) and with every line of it shown.
//
// Two cells do not fit: 175% and 200% on 1366x768 (a laptop Windows offers only 100% and 125%
// on) with every line of the lower section shown. Sections as wide as the template's are then
// too wide to stand side by side and too tall one above the other; they would need narrower
// sections whose text wraps again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "model/window_layout.h"

namespace {

struct Screen {
    int width;
    int height;
};

// Dialog units to pixels at a scale in percent.
int X(int units, int scale) {
    return units * 3 * scale / 200;
}
int Y(int units, int scale) {
    return units * 13 * scale / 800;
}

LayoutInput InputFor(int scale, Screen work, bool everyLine) {
    LayoutInput in;
    in.heights[kSectionProTools] = Y(63, scale);
    in.heights[kSectionStart] = Y(37, scale);
    in.heights[kSectionHandOver] = Y(170, scale);
    // The sign-in box and the last start's line; with the notes, the machine's sign-in line and
    // the policy's line as well.
    in.heights[kSectionLower] = Y(everyLine ? 100 : 28, scale);
    in.heights[kSectionButtons] = Y(14, scale);
    in.width = X(286, scale);
    in.margin = X(7, scale);
    in.gap = Y(4, scale);
    in.picture = Y(104, scale);
    in.pictureMin = Y(40, scale);
    in.pictureGap = Y(3, scale);
    // The caption and the borders: 29 and 6 pixels at 100%.
    in.availableWidth = work.width - 6 * scale / 100;
    in.availableHeight = work.height - 29 * scale / 100;
    return in;
}

struct Box {
    int left, top, right, bottom;
};

std::vector<Box> Boxes(const LayoutInput& in, const WindowLayout& layout) {
    std::vector<Box> boxes;
    for (int i = 0; i < kSectionCount; ++i) {
        int height = in.heights[i];
        if (i == kSectionHandOver)
            height += layout.picture - in.picture - (layout.picture > 0 ? 0 : in.pictureGap);
        const SectionPlace& p = layout.sections[i];
        boxes.push_back(Box{p.x, p.y, p.x + in.width, p.y + height});
    }
    return boxes;
}

const int kScales[] = {100, 125, 150, 175, 200};
const Screen kWorkAreas[] = {{1366, 768}, {1280, 1024}, {1920, 1080}};

std::string CellName(int scale, Screen work, bool everyLine) {
    return std::to_string(scale) + "% on " + std::to_string(work.width) + "x" +
           std::to_string(work.height) + (everyLine ? ", every line" : "");
}

TEST(WindowLayout, FitsEveryScaleAndWorkAreaWithNothingOverlapping) {
    for (int scale : kScales) {
        for (Screen work : kWorkAreas) {
            for (bool everyLine : {false, true}) {
                SCOPED_TRACE(CellName(scale, work, everyLine));
                LayoutInput in = InputFor(scale, work, everyLine);
                WindowLayout layout = ChooseLayout(in);
                bool tooSmall = everyLine && work.height == 768 && scale >= 175;
                EXPECT_EQ(layout.fits, !tooSmall);
                if (!tooSmall) {
                    EXPECT_LE(layout.clientWidth, in.availableWidth);
                    EXPECT_LE(layout.clientHeight, in.availableHeight);
                }
                EXPECT_TRUE(layout.picture == 0 ||
                            (layout.picture >= in.pictureMin && layout.picture <= in.picture))
                    << layout.picture;
                std::vector<Box> boxes = Boxes(in, layout);
                for (std::size_t a = 0; a < boxes.size(); ++a) {
                    // At the very last the space around the sections is halved.
                    EXPECT_GE(boxes[a].left, in.margin / 2);
                    EXPECT_GE(boxes[a].top, in.margin / 2);
                    EXPECT_LE(boxes[a].right, layout.clientWidth - in.margin / 2);
                    EXPECT_LE(boxes[a].bottom, layout.clientHeight - in.margin / 2);
                    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                        bool apart =
                            boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left ||
                            boxes[a].bottom <= boxes[b].top || boxes[b].bottom <= boxes[a].top;
                        EXPECT_TRUE(apart) << "sections " << a << " and " << b << " overlap";
                    }
                }
            }
        }
    }
}

struct StepCase {
    const char* name;
    int scale;
    Screen work;
    bool everyLine;
    bool sideBySide;
    const char* picture; // "full", "smaller" or "none"
};

class LayoutSteps : public ::testing::TestWithParam<StepCase> {};

// The picture gives up room before the sections move beside each other, and is left out last.
TEST_P(LayoutSteps, TakesTheFirstStepThatFits) {
    const StepCase& c = GetParam();
    LayoutInput in = InputFor(c.scale, c.work, c.everyLine);
    WindowLayout layout = ChooseLayout(in);
    EXPECT_EQ(layout.sideBySide, c.sideBySide);
    std::string picture = layout.picture == in.picture ? "full"
                          : layout.picture == 0        ? "none"
                                                       : "smaller";
    EXPECT_EQ(picture, c.picture) << layout.picture << " of " << in.picture;
    EXPECT_TRUE(layout.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LayoutSteps,
    ::testing::Values(
        StepCase{"100 on a laptop", 100, {1366, 768}, true, false, "full"},
        StepCase{"125 on a laptop", 125, {1366, 768}, true, false, "smaller"},
        StepCase{"150 on a laptop", 150, {1366, 768}, false, false, "smaller"},
        StepCase{"150 on a laptop, every line", 150, {1366, 768}, true, true, "full"},
        StepCase{"200 on 1280x1024", 200, {1280, 1024}, false, false, "smaller"},
        StepCase{"200 on 1280x1024, every line", 200, {1280, 1024}, true, false, "none"},
        StepCase{"200 on full HD, every line", 200, {1920, 1080}, true, true, "full"}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

} // namespace
