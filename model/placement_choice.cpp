#include "model/placement_choice.h"

#include <algorithm>
#include <cstring>

namespace {

// The caption bar's height in the record's pixels, borders included, and how much of its width
// must lie on a work area for the window to be taken by its caption and moved.
constexpr int kCaptionHeight = 30;
constexpr int kCaptionGrip = 100;

int Width(const CRect& rect) {
    return rect.right - rect.left;
}

int Height(const CRect& rect) {
    return rect.bottom - rect.top;
}

long long Area(const CRect& rect) {
    return Width(rect) > 0 && Height(rect) > 0 ? static_cast<long long>(Width(rect)) * Height(rect)
                                               : 0;
}

CRect Intersection(const CRect& a, const CRect& b) {
    CRect both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
    if (both.right < both.left || both.bottom < both.top)
        return CRect{};
    return both;
}

bool SameRect(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

CRect Offset(const CRect& rect, int dx, int dy) {
    return CRect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Coordinates kept within what Windows gives a window (16 bits), so that no sum or product of
// them overflows, whatever a file holds.
int Bounded(int value) {
    return std::max(-kFarthestPlacedCoordinate, std::min(value, kFarthestPlacedCoordinate));
}

CRect Bounded(const CRect& rect) {
    return CRect{Bounded(rect.left), Bounded(rect.top), Bounded(rect.right), Bounded(rect.bottom)};
}

void Bound(MonitorArea* monitor) {
    monitor->monitor = Bounded(monitor->monitor);
    monitor->work = Bounded(monitor->work);
}

// The record's normal rectangle, as the rule reckons with it.
CRect NormalRect(const PlacementRecord& record) {
    return Bounded(CRect{record.left, record.top, record.right, record.bottom});
}

void SetNormalRect(PlacementRecord* record, const CRect& rect) {
    record->left = rect.left;
    record->top = rect.top;
    record->right = rect.right;
    record->bottom = rect.bottom;
}

// A position along one axis, the same fraction of the way across the target as of the source.
int Across(int value, int fromStart, int fromLength, int toStart, int toLength) {
    if (fromLength <= 0)
        return toStart;
    long long scaled = static_cast<long long>(value - fromStart) * toLength;
    long long half = fromLength / 2;
    scaled = scaled >= 0 ? (scaled + half) / fromLength : (scaled - half) / fromLength;
    return toStart + static_cast<int>(scaled);
}

// The rectangle at the same place relative to the target's work area as to the source's.
CRect Rescaled(const CRect& rect, const CRect& from, const CRect& to) {
    return CRect{Across(rect.left, from.left, Width(from), to.left, Width(to)),
                 Across(rect.top, from.top, Height(from), to.top, Height(to)),
                 Across(rect.right, from.left, Width(from), to.left, Width(to)),
                 Across(rect.bottom, from.top, Height(from), to.top, Height(to))};
}

// Inside the work area: no larger than it, no smaller than a window that can be seen and taken
// by its caption, moved in as little as needed.
CRect FittedInto(const CRect& rect, const CRect& work, bool* fitted) {
    int width = std::min(std::max(Width(rect), kLeastVisibleWidth), std::max(Width(work), 1));
    int height = std::min(std::max(Height(rect), kLeastVisibleHeight), std::max(Height(work), 1));
    *fitted = *fitted || width < Width(rect) || height < Height(rect);
    int left = std::max(work.left, std::min(rect.left, work.right - width));
    int top = std::max(work.top, std::min(rect.top, work.bottom - height));
    return CRect{left, top, left + width, top + height};
}

long long AreaOnWorkAreas(const CRect& rect, const MonitorArea* monitors, int count) {
    long long area = 0;
    for (int i = 0; i < count; ++i)
        area += Area(Intersection(rect, monitors[i].work));
    return area;
}

// The caption bar lies on a work area: all its height, and enough of its width to take it.
bool CaptionOnWorkArea(const CRect& rect, const MonitorArea* monitors, int count) {
    CRect caption{rect.left, rect.top, rect.right,
                  rect.top + std::min(kCaptionHeight, Height(rect))};
    int grip = std::min(kCaptionGrip, Width(caption));
    for (int i = 0; i < count; ++i) {
        CRect on = Intersection(caption, monitors[i].work);
        if (Height(on) == Height(caption) && Width(on) >= grip && grip > 0)
            return true;
    }
    return false;
}

// Whether a window there is in plain sight: its caption on a work area and most of it on them.
bool InSight(const CRect& rect, const MonitorArea* monitors, int count) {
    return CaptionOnWorkArea(rect, monitors, count) &&
           AreaOnWorkAreas(rect, monitors, count) * 2 >= Area(rect);
}

long long Distance(const CRect& a, const CRect& b) {
    long long dx = a.right < b.left ? b.left - a.right : b.right < a.left ? a.left - b.right : 0;
    long long dy = a.bottom < b.top ? b.top - a.bottom : b.bottom < a.top ? a.top - b.bottom : 0;
    return dx * dx + dy * dy;
}

int NearestWorkArea(const CRect& rect, const MonitorArea* monitors, int count) {
    int nearest = 0;
    for (int i = 1; i < count; ++i) {
        if (Distance(rect, monitors[i].work) < Distance(rect, monitors[nearest].work))
            nearest = i;
    }
    return nearest;
}

int Primary(const MonitorArea* monitors, int count) {
    for (int i = 0; i < count; ++i) {
        if (monitors[i].primary)
            return i;
    }
    return 0;
}

// Today's monitor that is the captured one: the same identity, or, where the capture knew none,
// the same rectangle.
int FindMonitor(const MonitorArea& captured, const MonitorArea* today, int count) {
    for (int i = 0; i < count; ++i) {
        if (captured.identity[0] != '\0'
                ? std::strncmp(captured.identity, today[i].identity, kMonitorIdentitySize) == 0
                : SameRect(captured.monitor, today[i].monitor))
            return i;
    }
    return -1;
}

bool Unchanged(const MonitorArea& a, const MonitorArea& b) {
    return SameRect(a.monitor, b.monitor) && SameRect(a.work, b.work) && a.dpi == b.dpi;
}

const MonitorArea* CapturedHolder(const CapturedPlacement& placement) {
    const CapturedDesktop& desktop = placement.desktop;
    if (desktop.holder < 0 || desktop.holder >= desktop.count ||
        desktop.count > kMaxCapturedMonitors)
        return nullptr;
    return &desktop.monitors[desktop.holder];
}

// A record kept without its desktop (another tool's, or one this program cannot read): as stored
// while in sight, as such files have always been applied; else onto the work area holding most of
// it, or the nearest when it is wholly off every monitor, as Windows' own SetWindowPlacement does.
PlacementChoice RecordAlone(const PlacementRecord& stored, const MonitorArea* today, int count) {
    PlacementChoice choice;
    choice.record = stored;
    CRect screen = WorkspaceToScreen(NormalRect(stored), today, count);
    int target = PlacementMonitor(screen, today, count);
    if (InSight(screen, today, count) && target >= 0) {
        choice.how = PlacementCase::kRecordAlone;
        choice.target = target;
        return choice;
    }
    choice.how = PlacementCase::kBroughtOn;
    choice.target = AreaOnWorkAreas(screen, today, count) > 0 && target >= 0
                        ? target
                        : NearestWorkArea(screen, today, count);
    CRect placed = FittedInto(screen, today[choice.target].work, &choice.fitted);
    SetNormalRect(&choice.record, ScreenToWorkspace(placed, today[choice.target]));
    return choice;
}

} // namespace

CRect ScreenToWorkspace(const CRect& rect, const MonitorArea& monitor) {
    return Offset(rect, monitor.monitor.left - monitor.work.left,
                  monitor.monitor.top - monitor.work.top);
}

bool PlacementAdapted(const PlacementChoice& choice, const PlacementRecord& stored) {
    return !SameRect(NormalRect(choice.record), NormalRect(stored));
}

const PlacementRecord& ChosenStoredRecord(const PlacementSet& set, const PlacementChoice& choice) {
    if (choice.placement >= 0 && static_cast<std::size_t>(choice.placement) < set.placements.size())
        return set.placements[static_cast<std::size_t>(choice.placement)].record;
    return set.latest;
}

PlacementChoice ChoosePlacement(const PlacementSet& given, const MonitorArea* monitors, int count) {
    if (count <= 0) {
        PlacementChoice asStored;
        asStored.record = given.latest;
        return asStored;
    }
    count = std::min(count, kMaxCapturedMonitors);
    MonitorArea today[kMaxCapturedMonitors];
    std::copy(monitors, monitors + count, today);
    for (int i = 0; i < count; ++i)
        Bound(&today[i]);
    PlacementSet set = given;
    for (CapturedPlacement& placement : set.placements)
        for (MonitorArea& monitor : placement.desktop.monitors)
            Bound(&monitor);
    if (set.part != DesktopPart::kDesktops || set.placements.empty())
        return RecordAlone(set.latest, today, count);

    CapturedDesktop now;
    now.count = std::min(count, kMaxCapturedMonitors);
    std::copy(today, today + now.count, now.monitors);
    int match = MatchingPlacement(set, now);
    if (match >= 0) {
        PlacementChoice same;
        same.how = PlacementCase::kSameDesktop;
        same.placement = match;
        same.record = set.placements[static_cast<std::size_t>(match)].record;
        CRect screen = WorkspaceToScreen(NormalRect(same.record), today, count);
        same.target = PlacementMonitor(screen, today, count);
        return same;
    }

    // None was captured here: the newest whose monitor is there, else the newest.
    std::size_t used = 0;
    int found = -1;
    for (std::size_t i = 0; i < set.placements.size() && found < 0; ++i) {
        const MonitorArea* holder = CapturedHolder(set.placements[i]);
        if (holder && (found = FindMonitor(*holder, today, count)) >= 0)
            used = i;
    }
    const CapturedPlacement& placement = set.placements[used];
    PlacementChoice choice;
    choice.placement = static_cast<int>(used);
    choice.record = placement.record;
    const CapturedDesktop& then = placement.desktop;
    int thenCount = std::min(std::max(then.count, 0), kMaxCapturedMonitors);
    CRect screen = WorkspaceToScreen(NormalRect(placement.record), then.monitors, thenCount);

    CRect placed = screen;
    if (found >= 0) {
        const MonitorArea& captured = *CapturedHolder(placement);
        choice.target = found;
        if (Unchanged(captured, today[found])) {
            choice.how = PlacementCase::kMonitorThere;
        } else {
            choice.how = PlacementCase::kMonitorScaled;
            placed = Rescaled(screen, captured.work, today[found].work);
        }
        const CRect& work = today[found].work;
        bool fits = Width(placed) <= Width(work) && Height(placed) <= Height(work);
        if (!fits || !InSight(placed, today, count))
            placed = FittedInto(placed, work, &choice.fitted);
        else if (choice.how == PlacementCase::kMonitorThere)
            return choice; // exactly as stored
    } else {
        choice.how = PlacementCase::kMonitorGone;
        choice.target = PlacementMonitor(screen, today, count);
        if (choice.target < 0)
            choice.target = Primary(today, count);
        placed = FittedInto(screen, today[choice.target].work, &choice.fitted);
    }
    SetNormalRect(&choice.record, ScreenToWorkspace(placed, today[choice.target]));
    return choice;
}
