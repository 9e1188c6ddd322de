/*
 * Words a window placement for a reader: which desktop it was captured on, which one was found
 * today, and where the window went. The patterns come from a vocabulary, either a string table or
 * the log's own list here, and Say fills their inserts, so the same code serves both. Small texts
 * are built first and then inserted into larger ones, from monitor sizes up to the whole suffix of
 * a log line. The order of the patterns must match the values of PlacementWord.
 */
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
    // Each step passes one pattern and its NUL: word 2 skips "%1x%2" and "%1 monitor, %2" and
    // lands on "%1 monitors, %2".
    for (unsigned left = word; left > 0; --left)
        patterns += std::strlen(patterns) + 1;
    return patterns;
}

// A number's digits, for an insert, held in place: no text allocated and freed for each number
// (Kelvara.exe carries this code, and its size is watched).
struct Number {
    // Room for the longest int, "-2147483648", which is 11 characters, and its NUL.
    char text[12];
    explicit Number(int value) {
        char* p = text + sizeof text;
        *--p = '\0';
        // Negated as unsigned, since the lowest int has no positive counterpart.
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : value;
        // The body runs once even for 0, which gives "0" and not an empty text.
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            *--p = '-';
        start = p;
    }
    // Points into this object's own text, so it lasts only as long as the Number, and a copy would
    // still point into the one it came from.
    const char* start;
};

// A reader's word with its inserts, %1 to %4.
CString Say(const PlacementVocabulary& words, PlacementWord word, const char* a = "",
            const char* b = "", const char* c = "", const char* d = "") {
    // A firstId other than 0 means string table entries numbered on from it in PlacementWord's
    // order; 0 means the pattern list.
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

CString DesktopText(const PlacementVocabulary& words, const MonitorArea* monitors, int count) {
    count = std::max(count, 0);
    CString sizes;
    // The list grows by wrapping what is there so far: with three monitors, A becomes "A, B" and
    // then "A, B and C".
    for (int i = 0; i < count; ++i) {
        const CRect& m = monitors[i].monitor;
        CString size = SayNumbers(words, kWordMonitorSize, m.right - m.left, m.bottom - m.top);
        if (i == 0)
            sizes = size;
        else
            sizes = Say(words, i + 1 == count ? kWordListLast : kWordListMore, sizes, size);
    }
    return Say(words, count == 1 ? kWordDesktopOne : kWordDesktopMany, Number(count).start, sizes);
}

CString CapturedText(const PlacementSet& set, const PlacementChoice& choice,
                     const PlacementVocabulary& words) {
    if (choice.placement < 0) {
        // By DesktopPart: kNone, kDesktops, kNewerVersion, kForeign.
        static_assert(static_cast<int>(DesktopPart::kForeign) == 3, "the parts in that order");
        // Indexed by the part's value, so a change to the order of DesktopPart must be made here
        // too.
        static const unsigned char kPartWords[] = {kWordNoDesktop, kWordNoDesktop,
                                                   kWordNewerDesktop, kWordForeignDesktop};
        return Say(words, static_cast<PlacementWord>(kPartWords[static_cast<int>(set.part)]));
    }
    const CapturedDesktop& desktop =
        set.placements[static_cast<std::size_t>(choice.placement)].desktop;
    // The count comes from the captured record, so it is held between 0 and kMaxCapturedMonitors
    // before it bounds the walk over monitors.
    int count = std::min(std::max(desktop.count, 0), kMaxCapturedMonitors);
    CString text = DesktopText(words, desktop.monitors, count);
    // As unsigned, a negative holder becomes a huge number, so one comparison rejects it along
    // with one past the end. Holder 0 is shown as monitor 1.
    if (static_cast<unsigned>(desktop.holder) < static_cast<unsigned>(count)) // count >= 0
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

// The captured and found texts are filled in every case; placed stays empty when the choice has no
// target among today's monitors.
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
                     Number(choice.target + 1).start,
                     SayNumbers(words, kWordMonitorSize, target.monitor.right - target.monitor.left,
                                target.monitor.bottom - target.monitor.top));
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
        // The stored rectangle is shown, since that is the one that was off screen.
        const PlacementRecord& stored = ChosenStoredRecord(set, choice);
        at =
            SayNumbers(words, kWordRectangle, stored.left, stored.top, stored.right, stored.bottom);
    }
    adapted.placed = Say(words, how, on, at);
    // The fitted or caption words wrap the text just made, as in "on monitor 2 (1920x1080), fitted
    // to its work area".
    if (choice.fitted || how == kWordPlacedOn)
        adapted.placed =
            Say(words, choice.fitted ? kWordFitted : kWordCaptionBrought, adapted.placed);
    return adapted;
}

CString UsedPlacementText(const PlacementSet& set, const PlacementChoice& choice,
                          const PlacementVocabulary& words) {
    CString captured = CapturedText(set, choice, words);
    // Without a chosen placement, captured holds the reason no desktop is used. Only the newer and
    // foreign parts show it; kWordRecordNoDesktop has no insert for it.
    if (choice.placement < 0)
        return Say(words,
                   set.part == DesktopPart::kNone || set.part == DesktopPart::kDesktops
                       ? kWordRecordNoDesktop
                       : kWordRecordCapturedOn,
                   captured);
    return Say(words,
               choice.how == PlacementCase::kSameDesktop ? kWordOnThisDesktop : kWordCapturedOn,
               PlacementNumber(set, choice, words), captured);
}

CString PlacementLineSuffix(const PlacementSet& set, const PlacementChoice& choice,
                            const MonitorArea* today, int count) {
    const PlacementVocabulary& words = kLogPlacementWords;
    bool kept = set.part == DesktopPart::kDesktops && choice.placement >= 0;
    // A placement used as stored gets no account of monitors: just its number and desktop when the
    // file keeps several, otherwise nothing.
    if (!PlacementAdapted(choice, ChosenStoredRecord(set, choice)))
        return kept ? platform::InsertInto("; %1", {UsedPlacementText(set, choice, words)})
                    : CString();
    // Which placement, where the file keeps several desktops ("; %1"), then the adapted words.
    const char* const pattern = "; %1%2captured on %3; found %4; placed %5";
    AdaptedWords placed = AdaptedPlacementWords(set, choice, today, count, words);
    // Adding 4 skips "; %1", so the pattern starts at %2. The inserts keep their numbers, and one
    // list serves both forms, with the placement number simply unused in the shorter one.
    return platform::InsertInto(kept ? pattern : pattern + 4,
                                {PlacementNumber(set, choice, words), kAdaptedMark, placed.captured,
                                 placed.found, placed.placed});
}
