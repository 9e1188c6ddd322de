#include "model/picture_words.h"

#include "model/desktop_picture.h"
#include "model/number_text.h"

namespace {

CString MonitorCount(int count) {
    static const char* const kWords[] = {
        "No monitor",    "One monitor",  "Two monitors",   "Three monitors", "Four monitors",
        "Five monitors", "Six monitors", "Seven monitors", "Eight monitors", "Nine monitors"};
    if (count >= 0 && count < static_cast<int>(sizeof kWords / sizeof kWords[0]))
        return kWords[count];
    return SignedText(count) + " monitors";
}

CString RectText(const CRect& r) {
    return SignedText(r.left) + "," + SignedText(r.top) + " to " + SignedText(r.right) + "," +
           SignedText(r.bottom);
}

// "the primary monitor", "monitor 2": monitors are numbered in the order Windows lists them.
CString MonitorName(const PictureScene& scene, int index) {
    if (scene.monitors[index].primary)
        return "the primary monitor";
    return CString("monitor ") + SignedText(index + 1);
}

// Where a rectangle of the placement file's kind lies: on which monitor, or on none, in which
// case Windows moves the window onto one when it applies the placement.
CString WhereText(const PictureScene& scene, const CRect& normal) {
    int monitor = PlacementMonitor(normal, scene.monitors, scene.count);
    if (monitor < 0)
        return RectText(normal) + " on no monitor: Windows would move it onto one";
    return RectText(normal) + " on " + MonitorName(scene, monitor);
}

bool SameRect(const CRect& a, const CRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

CString StoredSentence(const PictureScene& scene) {
    switch (scene.file) {
    case PlacementFileState::kApplies:
        return CString("Stored placement ") + WhereText(scene, scene.stored) + ".";
    case PlacementFileState::kMissing:
        return "No placement is stored.";
    default:
        return "The placement file cannot be used, so no stored placement is drawn.";
    }
}

CString ProToolsSentence(const PictureScene& scene) {
    if (!scene.proToolsSeen)
        return "Pro Tools is not running.";
    CString where = WhereText(scene, scene.current);
    CString text = scene.proToolsMinimised
                       ? CString("Pro Tools is minimised; its window's normal place is ") + where
                       : CString("Pro Tools is now at ") + where;
    if (scene.file == PlacementFileState::kApplies && SameRect(scene.stored, scene.current))
        text += ", where the stored placement puts it";
    return text + ".";
}

} // namespace

PictureWords DescribePicture(const PictureScene& scene) {
    PictureWords words;
    int count = scene.monitors ? scene.count : 0;
    words.name = MonitorCount(count) + ". " + StoredSentence(scene) + " " + ProToolsSentence(scene);
    for (int i = 0; i < count; ++i) {
        // A sentence starts with a capital.
        CString name = scene.monitors[i].primary ? CString("The primary monitor")
                                                 : CString("Monitor ") + SignedText(i + 1);
        if (!words.description.IsEmpty())
            words.description += " ";
        words.description += name + ": " + RectText(scene.monitors[i].monitor) + ", work area " +
                             RectText(scene.monitors[i].work) + ".";
    }
    if (count == 0)
        words.description = "Windows reported no monitor.";
    return words;
}
