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
