#include "model/desktop_picture.h"

#include <cstdint>
#include <initializer_list>

namespace {

std::int64_t OverlapArea(const CRect& a, const CRect& b) {
    std::int64_t width =
        std::int64_t{a.right < b.right ? a.right : b.right} - (a.left > b.left ? a.left : b.left);
    std::int64_t height =
        std::int64_t{a.bottom < b.bottom ? a.bottom : b.bottom} - (a.top > b.top ? a.top : b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

void Include(CRect* bounds, bool* any, const CRect& rect) {
    if (!*any) {
        *bounds = rect;
        *any = true;
        return;
    }
    if (rect.left < bounds->left)
        bounds->left = rect.left;
    if (rect.top < bounds->top)
        bounds->top = rect.top;
    if (rect.right > bounds->right)
        bounds->right = rect.right;
    if (rect.bottom > bounds->bottom)
        bounds->bottom = rect.bottom;
}

// Maps desktop coordinates into the canvas: scaled by num/den, then moved so that the desktop's
// bounds are centred.
struct Mapping {
    std::int64_t num = 1;
    std::int64_t den = 1;
    CRect bounds;
    int originX = 0;
    int originY = 0;

    int X(int x) const {
        return originX + static_cast<int>((x - std::int64_t{bounds.left}) * num / den);
    }
    int Y(int y) const {
        return originY + static_cast<int>((y - std::int64_t{bounds.top}) * num / den);
    }
    CRect Map(const CRect& r) const { return CRect{X(r.left), Y(r.top), X(r.right), Y(r.bottom)}; }
};

Mapping MappingFor(const CRect& bounds, const CRect& canvas) {
    Mapping m;
    m.bounds = bounds;
    std::int64_t width = bounds.Width() > 0 ? bounds.Width() : 1;
    std::int64_t height = bounds.Height() > 0 ? bounds.Height() : 1;
    std::int64_t canvasWidth = canvas.Width() > 0 ? canvas.Width() : 0;
    std::int64_t canvasHeight = canvas.Height() > 0 ? canvas.Height() : 0;
    // The smaller of the two scales, compared without division: width-bound or height-bound.
    if (canvasWidth * height <= canvasHeight * width) {
        m.num = canvasWidth;
        m.den = width;
    } else {
        m.num = canvasHeight;
        m.den = height;
    }
    m.originX = canvas.left + static_cast<int>((canvasWidth - width * m.num / m.den) / 2);
    m.originY = canvas.top + static_cast<int>((canvasHeight - height * m.num / m.den) / 2);
    return m;
}

} // namespace

int PlacementMonitor(const CRect& normal, const MonitorArea* monitors, int count) {
    int best = -1;
    std::int64_t bestArea = 0;
    for (int i = 0; i < count; ++i) {
        std::int64_t area = OverlapArea(normal, monitors[i].monitor);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

CRect WorkspaceToScreen(const CRect& normal, const MonitorArea* monitors, int count,
                        bool* onMonitor) {
    int best = PlacementMonitor(normal, monitors, count);
    int primary = count > 0 ? 0 : -1;
    for (int i = 0; i < count; ++i) {
        if (monitors[i].primary) {
            primary = i;
            break;
        }
    }
    if (onMonitor)
        *onMonitor = best >= 0;
    int chosen = best >= 0 ? best : primary;
    if (chosen < 0)
        return normal;
    int dx = monitors[chosen].work.left - monitors[chosen].monitor.left;
    int dy = monitors[chosen].work.top - monitors[chosen].monitor.top;
    return CRect{normal.left + dx, normal.top + dy, normal.right + dx, normal.bottom + dy};
}

DesktopPicture DrawDesktopPicture(const MonitorArea* monitors, int count, const CRect* stored,
                                  const CRect* current, const CRect& canvas) {
    DesktopPicture picture;
    picture.count = count < kMaxPictureMonitors ? (count > 0 ? count : 0) : kMaxPictureMonitors;
    CRect bounds;
    bool any = false;
    for (int i = 0; i < picture.count; ++i)
        Include(&bounds, &any, monitors[i].monitor);
    CRect storedOnScreen;
    if (stored) {
        storedOnScreen =
            WorkspaceToScreen(*stored, monitors, picture.count, &picture.storedOnMonitor);
        Include(&bounds, &any, storedOnScreen);
    }
    CRect currentOnScreen;
    if (current) {
        currentOnScreen = WorkspaceToScreen(*current, monitors, picture.count);
        Include(&bounds, &any, currentOnScreen);
    }
    if (!any)
        return picture;
    Mapping mapping = MappingFor(bounds, canvas);
    for (int i = 0; i < picture.count; ++i) {
        picture.monitors[i] = mapping.Map(monitors[i].monitor);
        picture.works[i] = mapping.Map(monitors[i].work);
        if (monitors[i].primary && picture.primary < 0)
            picture.primary = i;
    }
    if (stored) {
        picture.hasStored = true;
        picture.stored = mapping.Map(storedOnScreen);
    }
    if (current) {
        picture.hasCurrent = true;
        picture.current = mapping.Map(currentOnScreen);
    }
    return picture;
}

// --- the labels

namespace {

// Room left between a label and the frame of its rectangle: the widest frame's line.
constexpr int kLabelInset = 3;

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

CRect BoxAt(int x, int y, const CRect& extent) {
    return CRect{x, y, x + extent.Width(), y + extent.Height()};
}

int Clamp(int value, int low, int high) {
    return value > high ? (high > low ? high : low) : (value < low ? low : value);
}

// Spots inside a rectangle, by name: where a box of the extent would lie.
enum Spot { kTop, kBottom, kMiddle, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kSpotCount };

CRect SpotIn(const CRect& r, Spot spot, const CRect& extent) {
    int w = extent.Width();
    int h = extent.Height();
    int centre = r.left + (r.Width() - w) / 2;
    int right = r.right - w;
    int bottom = r.bottom - h;
    switch (spot) {
    case kTop:
        return BoxAt(centre, r.top, extent);
    case kBottom:
        return BoxAt(centre, bottom, extent);
    case kMiddle:
        return BoxAt(centre, r.top + (r.Height() - h) / 2, extent);
    case kTopLeft:
        return BoxAt(r.left, r.top, extent);
    case kTopRight:
        return BoxAt(right, r.top, extent);
    case kBottomLeft:
        return BoxAt(r.left, bottom, extent);
    default:
        return BoxAt(right, bottom, extent);
    }
}

// Each label's spots inside its rectangle, the one it reads best at first: "Primary" along the
// top of the work area, the window's along its bottom, the stored one's in its middle.
constexpr Spot kSpots[kPictureLabelCount][kSpotCount] = {
    {kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kMiddle},
    {kBottom, kTop, kBottomLeft, kBottomRight, kTopLeft, kTopRight, kMiddle},
    {kMiddle, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight},
};

bool Free(const CRect& box, const CRect& area, const LabelPlaces& places) {
    if (!Within(box, area))
        return false;
    for (int i = 0; i < kPictureLabelCount; ++i) {
        if (places.shown[i] && Overlap(box, places.boxes[i]))
            return false;
    }
    return true;
}

} // namespace

LabelPlaces PlaceLabels(const DesktopPicture& picture, const CRect extents[kPictureLabelCount],
                        const CRect& area) {
    LabelPlaces places;
    CRect owners[kPictureLabelCount];
    bool present[kPictureLabelCount] = {picture.primary >= 0 && picture.primary < picture.count,
                                        picture.hasCurrent, picture.hasStored};
    if (present[kLabelPrimary])
        owners[kLabelPrimary] = picture.works[picture.primary];
    owners[kLabelCurrent] = picture.current;
    owners[kLabelStored] = picture.stored;
    for (int label : {kLabelCurrent, kLabelStored, kLabelPrimary}) {
        const CRect& extent = extents[label];
        if (!present[label] || extent.Width() <= 0 || extent.Height() <= 0)
            continue;
        const CRect& owner = owners[label];
        CRect inside{owner.left + kLabelInset, owner.top + kLabelInset, owner.right - kLabelInset,
                     owner.bottom - kLabelInset};
        bool placed = false;
        for (Spot spot : kSpots[label]) {
            CRect box = SpotIn(inside, spot, extent);
            if (Within(box, inside) && Free(box, area, places)) {
                places.boxes[label] = box;
                placed = true;
                break;
            }
        }
        // Outside: below, above, right of and left of the rectangle, kept within the area.
        int x = Clamp(owner.left + (owner.Width() - extent.Width()) / 2, area.left,
                      area.right - extent.Width());
        int y = Clamp(owner.top + (owner.Height() - extent.Height()) / 2, area.top,
                      area.bottom - extent.Height());
        const CRect beside[] = {
            BoxAt(x, owner.bottom + 1, extent), BoxAt(x, owner.top - 1 - extent.Height(), extent),
            BoxAt(owner.right + 1, y, extent), BoxAt(owner.left - 1 - extent.Width(), y, extent)};
        for (const CRect& box : beside) {
            if (placed)
                break;
            if (Free(box, area, places)) {
                places.boxes[label] = box;
                placed = true;
            }
        }
        places.shown[label] = placed;
    }
    return places;
}

// --- the picture's facts

namespace {

PicturePlace PlaceOf(const PictureScene& scene, int count, const CRect& normal) {
    PicturePlace place;
    place.rect = normal;
    place.monitor = PlacementMonitor(normal, scene.monitors, count);
    place.primary = place.monitor >= 0 && scene.monitors[place.monitor].primary;
    return place;
}

bool SameRect(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

PictureFacts FactsOfPicture(const PictureScene& scene) {
    PictureFacts facts;
    facts.monitors = scene.monitors && scene.count > 0 ? scene.count : 0;
    switch (scene.file) {
    case PlacementFileState::kApplies:
        facts.stored = PictureStored::kPlacement;
        facts.storedPlace = PlaceOf(scene, facts.monitors, scene.stored);
        break;
    case PlacementFileState::kMissing:
        facts.stored = PictureStored::kNone;
        break;
    default:
        facts.stored = PictureStored::kUnusable;
        break;
    }
    if (scene.proToolsSeen) {
        facts.proTools =
            scene.proToolsMinimised ? PictureProTools::kMinimised : PictureProTools::kShown;
        facts.proToolsPlace = PlaceOf(scene, facts.monitors, scene.current);
        facts.proToolsWhereStored =
            scene.file == PlacementFileState::kApplies && SameRect(scene.stored, scene.current);
    }
    return facts;
}
