#include "launch_log/placement_words.h"

#include <algorithm>

#include "model/number_text.h"

namespace {

CString SizeText(const CRect& rect) {
    CString text;
    text.Format("%dx%d", rect.right - rect.left, rect.bottom - rect.top);
    return text;
}

CString MonitorText(int index, const MonitorArea& monitor) {
    CString text;
    text.Format("monitor %d (%s%s)", index + 1, SizeText(monitor.monitor).GetString(),
                monitor.primary ? ", primary" : "");
    return text;
}

CString RectText(const CRect& rect) {
    CString text;
    text.Format("%d,%d-%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}

CString CapturedText(const PlacementSet& set, const PlacementChoice& choice) {
    if (choice.placement < 0) {
        switch (set.part) {
        case DesktopPart::kNewerVersion:
            return "a desktop kept by a newer Kelvara, which this one does not read";
        case DesktopPart::kForeign:
            return "a desktop not kept with the record (what follows it is not Kelvara's)";
        case DesktopPart::kNone:
        case DesktopPart::kDesktops:
            break;
        }
        return "a desktop not kept with the record";
    }
    const CapturedDesktop& desktop =
        set.placements[static_cast<std::size_t>(choice.placement)].desktop;
    int count = std::min(std::max(desktop.count, 0), kMaxCapturedMonitors);
    CString text = DesktopText(desktop.monitors, count);
    if (desktop.holder >= 0 && desktop.holder < count) {
        CString holder;
        holder.Format(", Pro Tools on monitor %d", desktop.holder + 1);
        text += holder;
    }
    return text;
}

CString PlacementNumber(const PlacementSet& set, const PlacementChoice& choice) {
    CString text;
    text.Format("placement %d of %d", choice.placement + 1,
                static_cast<int>(set.placements.size()));
    return text;
}

} // namespace

CString DesktopText(const MonitorArea* monitors, int count) {
    CString text = UnsignedText(static_cast<std::uint32_t>(std::max(count, 0))) +
                   (count == 1 ? " monitor" : " monitors");
    for (int i = 0; i < count; ++i) {
        const char* between = i == 0 ? ", " : i + 1 == count ? " and " : ", ";
        text += CString(between) + SizeText(monitors[i].monitor);
    }
    return text;
}

AdaptedWords AdaptedPlacementWords(const PlacementSet& set, const PlacementChoice& choice,
                                   const MonitorArea* today, int count) {
    AdaptedWords words;
    words.captured = CapturedText(set, choice);
    words.found = DesktopText(today, count);
    if (choice.target < 0 || choice.target >= count)
        return words;
    CString on = MonitorText(choice.target, today[choice.target]);
    const char* why = "";
    switch (choice.how) {
    case PlacementCase::kSameDesktop:
    case PlacementCase::kMonitorThere:
    case PlacementCase::kRecordAlone:
        why = "";
        break;
    case PlacementCase::kMonitorScaled:
        why = ", its own, at the same place relative to its work area";
        break;
    case PlacementCase::kMonitorGone:
        why = ", since the monitor it was captured on is not there";
        break;
    case PlacementCase::kBroughtOn: {
        const PlacementRecord& stored = ChosenStoredRecord(set, choice);
        words.placed = CString("on ") + on + ", since it was off screen at " +
                       RectText(CRect{stored.left, stored.top, stored.right, stored.bottom});
        if (choice.fitted)
            words.placed += ", fitted to its work area";
        return words;
    }
    }
    words.placed = CString("on ") + on + why;
    if (choice.fitted)
        words.placed += ", fitted to its work area";
    else if (choice.how != PlacementCase::kMonitorScaled &&
             choice.how != PlacementCase::kMonitorGone)
        words.placed += ", its caption bar brought onto its work area";
    return words;
}

CString UsedPlacementText(const PlacementSet& set, const PlacementChoice& choice) {
    if (choice.placement < 0)
        return set.part == DesktopPart::kNone || set.part == DesktopPart::kDesktops
                   ? CString("the file's record, with no desktop kept")
                   : CString("the file's record, captured on ") + CapturedText(set, choice);
    CString text = PlacementNumber(set, choice) + ", captured on ";
    if (choice.how == PlacementCase::kSameDesktop)
        return text + "this desktop";
    return text + CapturedText(set, choice);
}

CString PlacementLineSuffix(const PlacementSet& set, const PlacementChoice& choice,
                            const MonitorArea* today, int count) {
    bool adapted = PlacementAdapted(choice, ChosenStoredRecord(set, choice));
    bool kept = set.part == DesktopPart::kDesktops && choice.placement >= 0;
    CString text;
    if (kept)
        text = CString("; ") +
               (adapted ? PlacementNumber(set, choice) : UsedPlacementText(set, choice));
    if (adapted) {
        AdaptedWords words = AdaptedPlacementWords(set, choice, today, count);
        text += CString(kAdaptedMark) + "captured on " + words.captured + "; found " + words.found +
                "; placed " + words.placed;
    }
    return text;
}
