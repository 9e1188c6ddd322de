#include "launch_log/placement_words.h"

#include <algorithm>
#include <cstring>

#include "platform/string_table.h"

namespace {

// The launch log's patterns, one after the other, each ended by its NUL, by PlacementWord.
const char kLogPatterns[] =
    "%1x%2\0"
    "%1 monitor, %2\0"
    "%1 monitors, %2\0"
    "%1, %2\0"
    "%1 and %2\0"
    "monitor %1 (%2)\0"
    "monitor %1 (%2, primary)\0"
    "%1,%2-%3,%4\0"
    "%1, Pro Tools on monitor %2\0"
    "a desktop kept by a newer Kelvara, which this one does not read\0"
    "a desktop not kept with the record (what follows it is not Kelvara's)\0"
    "a desktop not kept with the record\0"
    "placement %1 of %2\0"
    "on %1\0"
    "on %1, its own, at the same place relative to its work area\0"
    "on %1, since the monitor it was captured on is not there\0"
    "on %1, since it was off screen at %2\0"
    "%1, fitted to its work area\0"
    "%1, its caption bar brought onto its work area\0"
    "the file's record, with no desktop kept\0"
    "the file's record, captured on %1\0"
    "%1, captured on this desktop\0"
    "%1, captured on %2\0";

// The pattern of a word in patterns laid out as kLogPatterns are.
const char* PatternAt(const char* patterns, PlacementWord word) {
    for (unsigned skipped = 0; skipped < word; ++skipped)
        patterns += std::strlen(patterns) + 1;
    return patterns;
}

// A number's digits, for an insert, held in place: no text allocated and freed for each number
// (Kelvara.exe carries this code, and its size is watched).
struct Number {
    char text[12];
    explicit Number(int value) {
        char* p = text + sizeof text;
        *--p = '\0';
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : value;
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            *--p = '-';
        start = p;
    }
    const char* start;
};

// A reader's word with its inserts, %1 to %4.
CString Say(const PlacementVocabulary& words, PlacementWord word, const char* a = "",
            const char* b = "", const char* c = "", const char* d = "") {
    CString pattern = words.firstId ? platform::LoadText(words.firstId + word)
                                    : CString(PatternAt(words.patterns, word));
    return platform::InsertInto(pattern, {a, b, c, d});
}

// The same, with numbers for its inserts.
CString SayNumbers(const PlacementVocabulary& words, PlacementWord word, int a, int b, int c = 0,
                   int d = 0) {
    const Number numbers[] = {Number(a), Number(b), Number(c), Number(d)};
    return Say(words, word, numbers[0].start, numbers[1].start, numbers[2].start, numbers[3].start);
}

CString SizeText(const PlacementVocabulary& words, const CRect& rect) {
    return SayNumbers(words, kWordMonitorSize, rect.right - rect.left, rect.bottom - rect.top);
}

CString DesktopText(const PlacementVocabulary& words, const MonitorArea* monitors, int count) {
    count = std::max(count, 0);
    CString sizes = count > 0 ? SizeText(words, monitors[0].monitor) : CString();
    for (int i = 1; i < count; ++i)
        sizes = Say(words, i + 1 == count ? kWordListLast : kWordListMore, sizes,
                    SizeText(words, monitors[i].monitor));
    return Say(words, count == 1 ? kWordDesktopOne : kWordDesktopMany, Number(count).start, sizes);
}

CString CapturedText(const PlacementSet& set, const PlacementChoice& choice,
                     const PlacementVocabulary& words) {
    if (choice.placement < 0)
        return Say(words, set.part == DesktopPart::kNewerVersion ? kWordNewerDesktop
                          : set.part == DesktopPart::kForeign    ? kWordForeignDesktop
                                                                 : kWordNoDesktop);
    const CapturedDesktop& desktop =
        set.placements[static_cast<std::size_t>(choice.placement)].desktop;
    int count = std::min(std::max(desktop.count, 0), kMaxCapturedMonitors);
    CString text = DesktopText(words, desktop.monitors, count);
    if (desktop.holder >= 0 && desktop.holder < count)
        return Say(words, kWordHolder, text, Number(desktop.holder + 1).start);
    return text;
}

CString PlacementNumber(const PlacementSet& set, const PlacementChoice& choice,
                        const PlacementVocabulary& words) {
    return SayNumbers(words, kWordPlacementNumber, choice.placement + 1,
                      static_cast<int>(set.placements.size()));
}

} // namespace

const PlacementVocabulary kLogPlacementWords{kLogPatterns, 0};

AdaptedWords AdaptedPlacementWords(const PlacementSet& set, const PlacementChoice& choice,
                                   const MonitorArea* today, int count,
                                   const PlacementVocabulary& words) {
    AdaptedWords adapted;
    adapted.captured = CapturedText(set, choice, words);
    adapted.found = DesktopText(words, today, count);
    if (choice.target < 0 || choice.target >= count)
        return adapted;
    const MonitorArea& target = today[choice.target];
    CString on = Say(words, target.primary ? kWordPrimaryMonitor : kWordMonitor,
                     Number(choice.target + 1).start, SizeText(words, target.monitor));
    // How it came onto that monitor; a window that kept its place there and was not fitted had
    // its caption bar brought onto the work area.
    PlacementWord how = kWordPlacedOn;
    CString at;
    if (choice.how == PlacementCase::kMonitorScaled) {
        how = kWordPlacedScaled;
    } else if (choice.how == PlacementCase::kMonitorGone) {
        how = kWordPlacedGone;
    } else if (choice.how == PlacementCase::kBroughtOn) {
        how = kWordPlacedBroughtOn;
        const PlacementRecord& stored = ChosenStoredRecord(set, choice);
        at =
            SayNumbers(words, kWordRectangle, stored.left, stored.top, stored.right, stored.bottom);
    }
    adapted.placed = Say(words, how, on, at);
    if (choice.fitted)
        adapted.placed = Say(words, kWordFitted, adapted.placed);
    else if (how == kWordPlacedOn)
        adapted.placed = Say(words, kWordCaptionBrought, adapted.placed);
    return adapted;
}

CString UsedPlacementText(const PlacementSet& set, const PlacementChoice& choice,
                          const PlacementVocabulary& words) {
    CString captured = CapturedText(set, choice, words);
    if (choice.placement < 0)
        return set.part == DesktopPart::kNone || set.part == DesktopPart::kDesktops
                   ? Say(words, kWordRecordNoDesktop)
                   : Say(words, kWordRecordCapturedOn, captured);
    return Say(words,
               choice.how == PlacementCase::kSameDesktop ? kWordOnThisDesktop : kWordCapturedOn,
               PlacementNumber(set, choice, words), captured);
}

CString PlacementLineSuffix(const PlacementSet& set, const PlacementChoice& choice,
                            const MonitorArea* today, int count) {
    const PlacementVocabulary& words = kLogPlacementWords;
    bool adapted = PlacementAdapted(choice, ChosenStoredRecord(set, choice));
    CString text;
    if (set.part == DesktopPart::kDesktops && choice.placement >= 0)
        text = platform::InsertInto("; %1", {adapted ? PlacementNumber(set, choice, words)
                                                     : UsedPlacementText(set, choice, words)});
    if (!adapted)
        return text;
    AdaptedWords placed = AdaptedPlacementWords(set, choice, today, count, words);
    return platform::InsertInto("%1%2captured on %3; found %4; placed %5",
                                {text, kAdaptedMark, placed.captured, placed.found, placed.placed});
}
