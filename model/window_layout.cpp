#include "model/window_layout.h"

#include <initializer_list>

namespace {

int HandOverHeight(const LayoutInput& in, int picture) {
    int height = in.heights[kSectionHandOver] - in.picture + picture;
    return picture > 0 ? height : height - in.pictureGap;
}

WindowLayout Stacked(const LayoutInput& in, int picture) {
    WindowLayout layout;
    layout.picture = picture;
    int y = in.margin;
    for (int i = 0; i < kSectionCount; ++i) {
        layout.sections[i] = SectionPlace{in.margin, y};
        int height = i == kSectionHandOver ? HandOverHeight(in, picture) : in.heights[i];
        y += height + (i + 1 < kSectionCount ? in.gap : 0);
    }
    layout.clientWidth = in.margin + in.width + in.margin;
    layout.clientHeight = y + in.margin;
    return layout;
}

WindowLayout SideBySide(const LayoutInput& in, int picture) {
    WindowLayout layout;
    layout.sideBySide = true;
    layout.picture = picture;
    int right = in.margin + in.width + in.gap;
    int y = in.margin;
    for (int i : {kSectionProTools, kSectionStart, kSectionLower}) {
        layout.sections[i] = SectionPlace{in.margin, y};
        y += in.heights[i] + in.gap;
    }
    int left = y - in.gap;
    layout.sections[kSectionHandOver] = SectionPlace{right, in.margin};
    int handOverEnd = in.margin + HandOverHeight(in, picture);
    int buttons = handOverEnd + in.gap;
    // The buttons end the right column; the window is as tall as the taller column.
    layout.sections[kSectionButtons] = SectionPlace{right, buttons};
    int rightEnd = buttons + in.heights[kSectionButtons];
    layout.clientWidth = right + in.width + in.margin;
    layout.clientHeight = (left > rightEnd ? left : rightEnd) + in.margin;
    return layout;
}

bool Fits(const LayoutInput& in, const WindowLayout& layout) {
    return layout.clientWidth <= in.availableWidth && layout.clientHeight <= in.availableHeight;
}

// The arrangement with the picture as tall as the height left allows, between its least and its
// full height; false when even the least is too tall.
template <typename Arrange>
bool WithShrunkPicture(const LayoutInput& in, Arrange arrange, WindowLayout* out) {
    WindowLayout full = arrange(in, in.picture);
    if (full.clientWidth > in.availableWidth)
        return false;
    int over = full.clientHeight - in.availableHeight;
    int picture = over > 0 ? in.picture - over : in.picture;
    if (picture < in.pictureMin)
        return false;
    WindowLayout shrunk = arrange(in, picture);
    if (!Fits(in, shrunk))
        return false;
    *out = shrunk;
    return true;
}

} // namespace

WindowLayout ChooseLayout(const LayoutInput& in) {
    WindowLayout layout;
    if (WithShrunkPicture(in, Stacked, &layout) || WithShrunkPicture(in, SideBySide, &layout)) {
        layout.fits = true;
        return layout;
    }
    // Without the picture; last of all with half the space around and between the sections.
    LayoutInput tight = in;
    tight.margin = in.margin / 2;
    tight.gap = in.gap / 2;
    WindowLayout stacked = Stacked(tight, 0);
    WindowLayout side = SideBySide(tight, 0);
    for (const WindowLayout& without : {Stacked(in, 0), SideBySide(in, 0), stacked, side}) {
        if (Fits(in, without)) {
            layout = without;
            layout.fits = true;
            return layout;
        }
    }
    // Nothing fits: the arrangement that is too large by the least.
    auto excess = [&in](const WindowLayout& l) {
        int w = l.clientWidth - in.availableWidth;
        int h = l.clientHeight - in.availableHeight;
        return (w > 0 ? w : 0) + (h > 0 ? h : 0);
    };
    layout = excess(side) < excess(stacked) ? side : stacked;
    layout.fits = false;
    return layout;
}
