// The words of a launcher run's summary line (setup/run_summary_texts.rc), which KelvaraConfig's
// log and Kelvara Settings' last start both show: ids 2600 to 2699 of the shared range. Each
// names its inserts, %1 first.
#pragma once

// The run summary.
// The whole line: %1 the run's first time to the second, %2 what happened.
#define IDS_SUMMARY_LINE 2600
// %1 what happened, of a run whose start line is not in the log.
#define IDS_SUMMARY_START_MISSING 2601
// %1 what happened, %2 the number of lines skipped (1).
#define IDS_SUMMARY_SKIPPED_ONE 2602
// %1 what happened, %2 the number of lines skipped.
#define IDS_SUMMARY_SKIPPED 2603
// A run without lines.
#define IDS_SUMMARY_NO_LINES 2604
// Another launcher was starting Pro Tools.
#define IDS_SUMMARY_ANOTHER_LAUNCHER 2605
// Pro Tools was running.
#define IDS_SUMMARY_PRO_TOOLS_RUNNING 2606
// The shell refused, no result logged.
#define IDS_SUMMARY_START_REFUSED 2607
// %1 the shell's result.
#define IDS_SUMMARY_START_REFUSED_CODE 2608
// %1 the shell's result, %2 its words as logged.
#define IDS_SUMMARY_START_REFUSED_MESSAGE 2609
// Cancelled at the prompt.
#define IDS_SUMMARY_CANCELLED 2610
// %1 the path not found.
#define IDS_SUMMARY_CANCELLED_NOT_FOUND 2611
// %1 IDS_SUMMARY_CANCELLED or IDS_SUMMARY_CANCELLED_NOT_FOUND.
#define IDS_SUMMARY_BROWSE_REFUSED 2612
// %1 the exit's reason as logged.
#define IDS_SUMMARY_ENDED_FOR 2613
// %1 the exit's reason as logged, %2 the seconds it ran.
#define IDS_SUMMARY_ENDED_FOR_AFTER 2614
// %1 the seconds until the Pro Tools window.
#define IDS_SUMMARY_UP_AFTER 2615
// %1 the countdown's seconds (or IDS_SUMMARY_SECONDS_UNKNOWN).
#define IDS_SUMMARY_COUNTDOWN_ENDED 2616
// In place of seconds the log does not give.
#define IDS_SUMMARY_SECONDS_UNKNOWN 2617
// Handed over, nothing more known.
#define IDS_SUMMARY_HANDED_OVER 2618
// %1 Pro Tools' exit code, %2 what followed.
#define IDS_SUMMARY_ENDED_EARLY_THEN 2619
// In place of an exit code the log does not give.
#define IDS_SUMMARY_EXIT_CODE_UNKNOWN 2620
// %1 the hand-over so far, %2 the dialog's caption.
#define IDS_SUMMARY_WAITED_FOR_DIALOG 2621
// %1 the hand-over so far, %2 where, as logged.
#define IDS_SUMMARY_PLACED_AT 2622
// %1 the hand-over so far.
#define IDS_SUMMARY_NOT_PLACED_NO_FILE 2623
// %1 the hand-over so far.
#define IDS_SUMMARY_NOT_PLACED_TOO_SHORT 2624
// %1 the hand-over so far, %2 the error's number.
#define IDS_SUMMARY_NOT_PLACED_READ_ERROR 2625
// %1 the hand-over so far.
#define IDS_SUMMARY_NOT_PLACED_NO_WINDOW 2626
// %1 the hand-over so far, %2 the placement line as logged.
#define IDS_SUMMARY_PLACEMENT_OTHER 2627
// %1 the hand-over, %2 the seconds from the window to the launcher's end.
#define IDS_SUMMARY_ENDED_LATER 2628
// %1 the hand-over, %2 the seconds the launcher ran.
#define IDS_SUMMARY_ENDED_AFTER 2629
// The user closed the launcher.
#define IDS_SUMMARY_CLOSED 2630
// %1 the seconds the launcher ran.
#define IDS_SUMMARY_CLOSED_AFTER 2631
// %1 the dialog's caption, %2 IDS_SUMMARY_CLOSED...
#define IDS_SUMMARY_CLOSED_DIALOG_OPEN 2632
// %1 Pro Tools' exit code, %2 IDS_SUMMARY_CLOSED...
#define IDS_SUMMARY_CLOSED_ENDED_EARLY 2633
// %1 the seconds until the window, %2 IDS_SUMMARY_CLOSED...
#define IDS_SUMMARY_CLOSED_BEFORE_HAND_OVER 2634
// %1 IDS_SUMMARY_CLOSED...
#define IDS_SUMMARY_CLOSED_BEFORE_WINDOW 2635
// %1 IDS_SUMMARY_CLOSED..., %2 the path not found.
#define IDS_SUMMARY_CLOSED_AT_PROMPT 2636
// %1 IDS_SUMMARY_CLOSED...
#define IDS_SUMMARY_CLOSED_KELVARA 2637
// %1 how far the run came (IDS_SUMMARY_STATE_... or IDS_SUMMARY_UP_AFTER), %2 the last line's time
// of day.
#define IDS_SUMMARY_UNFINISHED 2638
// %1 Pro Tools' exit code.
#define IDS_SUMMARY_STATE_ENDED_EARLY 2639
// %1 the dialog's caption.
#define IDS_SUMMARY_STATE_DIALOG_OPEN 2640
// Started, no window yet.
#define IDS_SUMMARY_STATE_STARTED 2641
// %1 the path not found.
#define IDS_SUMMARY_STATE_PROMPT 2642
// Nothing started yet.
#define IDS_SUMMARY_STATE_NOT_STARTED 2643
