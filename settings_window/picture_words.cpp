// The desktop picture's words: its facts put into the string table's sentences.
#include "settings_window/picture_words.h"

#include "model/number_text.h"
#include "platform/string_table.h"
#include "settings_window/settings_texts.h"

namespace settings_window {
namespace {

// "No monitor" to "Nine monitors", in words; a number beyond.
CString MonitorCount(int count) {
    // The count itself is the index, so the order here is what matters: entry 0 must stay the text
    // for no monitor.
    static constexpr UINT kWords[] = {
        IDS_MONITORS_0, IDS_MONITORS_1, IDS_MONITORS_2, IDS_MONITORS_3, IDS_MONITORS_4,
        IDS_MONITORS_5, IDS_MONITORS_6, IDS_MONITORS_7, IDS_MONITORS_8, IDS_MONITORS_9};
    // The bound follows the table's length: with ten entries, 9 still gets words and 10 goes to
    // the number. A negative count goes there too and never indexes the table.
    if (count >= 0 && count < static_cast<int>(sizeof kWords / sizeof kWords[0]))
        return platform::LoadText(kWords[count]);
    return platform::FormatText(IDS_MONITORS_MANY, {SignedText(count)});
}

CString RectText(const CRect& r) {
    return platform::FormatText(IDS_RECT_FROM_TO, {SignedText(r.left), SignedText(r.top),
                                                   SignedText(r.right), SignedText(r.bottom)});
}

// Where a rectangle lies: on which monitor (the primary one, or one numbered in the order Windows
// lists them), or on none, in which case Windows moves the window onto one when it applies it.
CString WhereText(const PicturePlace& place) {
    const CString rect = RectText(place.rect);
    // Tested before the number is formed, since -1 would otherwise be told as monitor 0.
    if (place.monitor < 0)
        return platform::FormatText(IDS_WHERE_ON_NO_MONITOR, {rect});
    if (place.primary)
        return platform::FormatText(IDS_WHERE_ON_PRIMARY, {rect});
    // The index counts from 0 and the words from 1, so index 1 is told as monitor 2, the number
    // DescribePicture gives it in the description.
    return platform::FormatText(IDS_WHERE_ON_MONITOR, {rect, SignedText(place.monitor + 1)});
}

CString StoredSentence(const PictureFacts& facts) {
    switch (facts.stored) {
    case PictureStored::kPlacement:
        return platform::FormatText(IDS_STORED_AT, {WhereText(facts.storedPlace)});
    case PictureStored::kNone:
        return platform::LoadText(IDS_NO_PLACEMENT);
    case PictureStored::kUnusable:
        break;
    }
    return platform::LoadText(IDS_PLACEMENT_UNUSABLE);
}

CString ProToolsSentence(const PictureFacts& facts) {
    // The id set here is a fallback that keeps it valid whatever the switch meets. A program that
    // is not running returns early, so its place is not put into words.
    UINT id = IDS_PRO_TOOLS_AT;
    switch (facts.proTools) {
    case PictureProTools::kNotRunning:
        return platform::LoadText(IDS_PRO_TOOLS_NOT_RUNNING);
    case PictureProTools::kShown:
        id = facts.proToolsWhereStored ? IDS_PRO_TOOLS_AT_STORED : IDS_PRO_TOOLS_AT;
        break;
    case PictureProTools::kMinimised:
        id = facts.proToolsWhereStored ? IDS_PRO_TOOLS_MINIMISED_STORED : IDS_PRO_TOOLS_MINIMISED;
        break;
    }
    return platform::FormatText(id, {WhereText(facts.proToolsPlace)});
}

} // namespace

// The name is built from the facts alone, while the description goes back to the scene for the
// rectangles, so scene.monitors must hold at least facts.monitors entries.
PictureWords DescribePicture(const PictureScene& scene) {
    const PictureFacts facts = FactsOfPicture(scene);
    PictureWords words;
    words.name =
        platform::FormatText(IDS_PICTURE_NAME, {MonitorCount(facts.monitors), StoredSentence(facts),
                                                ProToolsSentence(facts)});
    for (int i = 0; i < facts.monitors; ++i) {
        const MonitorArea& monitor = scene.monitors[i];
        CString sentence =
            monitor.primary
                ? platform::FormatText(IDS_PRIMARY_MONITOR_DESCRIBED,
                                       {RectText(monitor.monitor), RectText(monitor.work)})
                : platform::FormatText(
                      IDS_MONITOR_DESCRIBED,
                      {SignedText(i + 1), RectText(monitor.monitor), RectText(monitor.work)});
        // The sentences are joined through the string table, which leaves the separator to the
        // language. With three monitors, the second pass joins 1 and 2, and the third joins that
        // result to 3.
        words.description =
            words.description.IsEmpty()
                ? sentence
                : platform::FormatText(IDS_SENTENCE_THEN_SENTENCE, {words.description, sentence});
    }
    // The loop has added nothing here, and the description would otherwise stay empty.
    if (facts.monitors == 0)
        words.description = platform::LoadText(IDS_NO_MONITOR_REPORTED);
    return words;
}

} // namespace settings_window
