// The words of a placement adapted to today's desktop: what the launch log's placement line adds,
// what the warning event and the information event say, and what Kelvara Settings tells of the
// next start. The words are composed here once, from a vocabulary each reader gives: the launch
// log its fixed patterns (a file format, read back by KelvaraConfig's "log" command: the
// "; adapted: " part; change them only together with that reader), the event and the window the
// entries of their string tables.
#pragma once

#include "model/captured_desktop.h"
#include "model/placement_choice.h"
#include "platform/cstring.h"
#include "platform/monitor_area.h"
#include "platform/types.h"

// What stands between the applied rectangle and the words of an adapted placement.
inline constexpr const char kAdaptedMark[] = "; adapted: ";

// The patterns the words are made of, with their numbered inserts (platform::InsertInto).
enum PlacementWord : unsigned {
    kWordMonitorSize,      // "%1x%2": a monitor's width and height
    kWordDesktopOne,       // "%1 monitor, %2": the count (1), the monitor's size
    kWordDesktopMany,      // "%1 monitors, %2": the count, their sizes as a list
    kWordListMore,         // "%1, %2": the list so far, the next item
    kWordListLast,         // "%1 and %2": the list so far, the last item
    kWordMonitor,          // "monitor %1 (%2)": today's monitor's number, its size
    kWordPrimaryMonitor,   // "monitor %1 (%2, primary)": the same, for the primary
    kWordRectangle,        // "%1,%2-%3,%4": left, top, right, bottom
    kWordHolder,           // "%1, Pro Tools on monitor %2": the desktop, its monitor's number
    kWordNewerDesktop,     // the desktop kept by a newer Kelvara
    kWordForeignDesktop,   // bytes past the record that are not Kelvara's
    kWordNoDesktop,        // no desktop kept with the record
    kWordPlacementNumber,  // "placement %1 of %2": which one, how many the file keeps
    kWordPlacedOn,         // "on %1": the monitor (kWordMonitor...)
    kWordPlacedScaled,     // on %1, its own monitor moved or resized
    kWordPlacedGone,       // on %1, since its own monitor is not there
    kWordPlacedBroughtOn,  // on %1, since it was off screen at %2 (kWordRectangle)
    kWordFitted,           // "%1, fitted to its work area": where it was placed
    kWordCaptionBrought,   // "%1, its caption bar brought onto its work area"
    kWordRecordNoDesktop,  // the file's record alone, with no desktop kept
    kWordRecordCapturedOn, // the file's record: %1 what was past it (kWord...Desktop)
    kWordOnThisDesktop,    // "%1, captured on this desktop": kWordPlacementNumber
    kWordCapturedOn,       // "%1, captured on %2": kWordPlacementNumber, the desktop
    kPlacementWordCount
};

// Where a reader's patterns come from: the patterns themselves, one after the other, each ended
// by its NUL, in the order of PlacementWord; or, when firstId is not 0, the entries of the
// program's string table from firstId on, in that order (a reader leaves out the entries of words
// it never shows).
struct PlacementVocabulary {
    const char* patterns;
    UINT firstId;
};

// The launch log's: its words, the same in every language.
extern const PlacementVocabulary kLogPlacementWords;

// The three parts of an adapted placement, as the warning event takes them.
struct AdaptedWords {
    CString captured; // "2 monitors, 1920x1080 and 1280x1024, Pro Tools on monitor 2"
    CString found;    // today's: "1 monitor, 1920x1080"
    CString placed;   // "on monitor 1, the primary, since the one it was captured on is not there"
};
AdaptedWords AdaptedPlacementWords(const PlacementSet& set, const PlacementChoice& choice,
                                   const MonitorArea* today, int count,
                                   const PlacementVocabulary& words);

// Which placement was used: "placement 2 of 3, captured on this desktop", "the file's record,
// with no desktop kept"; for the information event and the placement line.
CString UsedPlacementText(const PlacementSet& set, const PlacementChoice& choice,
                          const PlacementVocabulary& words);

// What the placement line says past the rectangle: which placement where the file keeps several
// desktops, and the adapted words when the rectangle was changed; empty when neither applies.
CString PlacementLineSuffix(const PlacementSet& set, const PlacementChoice& choice,
                            const MonitorArea* today, int count);
