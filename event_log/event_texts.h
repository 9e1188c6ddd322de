// The phrases Kelvara puts into its events' sentences (res/kelvara_events.mc holds the
// sentences) and the events' names that KelvaraConfig prints: event_log/event_texts.rc, 1500 to
// 1999, apart from the other programs' ids. Each names its inserts, %1 first. The phrases fill
// one block of sixteen ids of the string table and the names another, so that a program that
// takes in only the phrases or only the names carries no entry of the others.
#pragma once

// --- The phrases (Kelvara reports them) ---------------------------------------------------------

// Why the placement was not applied (the first insert of event 2001).
#define IDS_NOT_PLACED_NO_FILE 1504
#define IDS_NOT_PLACED_OPEN_ERROR 1505
#define IDS_NOT_PLACED_FOLDER 1506
#define IDS_NOT_PLACED_TOO_SHORT 1507
#define IDS_NOT_PLACED_READ_ERROR 1508
#define IDS_NOT_PLACED_NO_WINDOW 1509
#define IDS_NOT_PLACED_REFUSED 1510

// What became of the placement, the last insert of events 3001 and 3002.
// Not tried: %1 the value that was off ("Maximize").
#define IDS_PLACEMENT_NOT_ASKED 1511
// Tried and not applied: %1 the number of the warning that says why (2001).
#define IDS_PLACEMENT_NOT_APPLIED 1512
// Applied. Each of the four takes the same inserts and uses those it names: %1,%2 the
// rectangle's left and top, %3,%4 its right and bottom, %5 why the stored show command was not
// applied, %6 which placement of the file it was.
#define IDS_PLACEMENT_APPLIED 1513                 // %1 to %4
#define IDS_PLACEMENT_APPLIED_AS_NORMAL 1514       // %1 to %5
#define IDS_PLACEMENT_APPLIED_NAMED 1515           // %1 to %4, %6
#define IDS_PLACEMENT_APPLIED_AS_NORMAL_NAMED 1516 // %1 to %6

// A list of values' names (event 1003): %1 the list so far, %2 the next name.
#define IDS_EVENT_LIST 1517

// The words of a placement adapted to today's desktop (event 2004's three inserts) and of which
// placement was applied (IDS_PLACEMENT_APPLIED_NAMED's %6), in the order of PlacementWord
// (launch_log/placement_words.h), which composes them. They fill two blocks of sixteen ids.
#define IDS_WORD_MONITOR_SIZE 1536        // %1 a monitor's width, %2 its height
#define IDS_WORD_DESKTOP_ONE 1537         // %1 the count (1), %2 the monitor's size
#define IDS_WORD_DESKTOP_MANY 1538        // %1 the count, %2 the monitors' sizes
#define IDS_WORD_LIST_MORE 1539           // %1 the list so far, %2 the next item
#define IDS_WORD_LIST_LAST 1540           // %1 the list so far, %2 the last item
#define IDS_WORD_MONITOR 1541             // %1 the monitor's number, %2 its size
#define IDS_WORD_PRIMARY_MONITOR 1542     // %1 the primary monitor's number, %2 its size
#define IDS_WORD_RECTANGLE 1543           // %1 left, %2 top, %3 right, %4 bottom
#define IDS_WORD_HOLDER 1544              // %1 the desktop, %2 the number of Pro Tools' monitor
#define IDS_WORD_NEWER_DESKTOP 1545       // the file keeps a desktop in a newer Kelvara's form
#define IDS_WORD_FOREIGN_DESKTOP 1546     // what follows the record is not Kelvara's
#define IDS_WORD_NO_DESKTOP 1547          // no desktop kept with the record
#define IDS_WORD_PLACEMENT_NUMBER 1548    // %1 which placement, %2 how many the file keeps
#define IDS_WORD_PLACED_ON 1549           // %1 the monitor (IDS_WORD_MONITOR...)
#define IDS_WORD_PLACED_SCALED 1550       // %1 the monitor: its own, moved or resized
#define IDS_WORD_PLACED_GONE 1551         // %1 the monitor: its own is not there
#define IDS_WORD_PLACED_BROUGHT_ON 1552   // %1 the monitor, %2 the rectangle it was off screen at
#define IDS_WORD_FITTED 1553              // %1 where it was placed (IDS_WORD_PLACED_...)
#define IDS_WORD_CAPTION_BROUGHT 1554     // %1 where it was placed (IDS_WORD_PLACED_...)
#define IDS_WORD_RECORD_NO_DESKTOP 1555   // the file's record applied, no desktop kept with it
#define IDS_WORD_RECORD_CAPTURED_ON 1556  // %1 what follows the record (IDS_WORD_..._DESKTOP)
#define IDS_WORD_ON_THIS_DESKTOP 1557     // %1 which placement (IDS_WORD_PLACEMENT_NUMBER)
#define IDS_WORD_CAPTURED_ON 1558         // %1 which placement, %2 the desktop it was captured on

// --- The names (KelvaraConfig's log command prints them), by number (event_log/event_ids.h) ----

#define IDS_EVENT_SHELL_REFUSED 1520
#define IDS_EVENT_ENDED_EARLY 1521
#define IDS_EVENT_SETTINGS_UNREADABLE 1522
#define IDS_EVENT_NO_WINDOW 1523
#define IDS_EVENT_PLACEMENT_NOT_APPLIED 1524
#define IDS_EVENT_SETTING_UNUSABLE 1525
#define IDS_EVENT_POLICY_IGNORED 1526
#define IDS_EVENT_PLACEMENT_ADAPTED 1527
#define IDS_EVENT_HANDED_OVER 1528
#define IDS_EVENT_COUNTDOWN_ENDED 1529
#define IDS_EVENT_ALREADY_RUNNING 1530
#define IDS_EVENT_CLOSED_BY_USER 1531
#define IDS_EVENT_PROMPT_UNANSWERED 1532
#define IDS_EVENT_ANOTHER_LAUNCHER 1533
