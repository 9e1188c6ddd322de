/*
 * Builds the summary from the inside out: Ending picks the clause for how the run ended, and later
 * steps pass the text so far as an insert of a wider sentence. The order of these steps therefore
 * decides how the notes nest. A negative count of tenths or an empty string stands for a fact the
 * log did not give, and the tests for them choose a wording that does without it. Where several
 * facts could describe how far a run came, the first test that holds wins.
 */
#include "setup/run_summary_text.h"

#include "setup/run_summary_texts.h"
#include "model/number_text.h"
#include "platform/string_table.h"

namespace setup {
namespace {

// The list holds bare pointers, so build it within the call: CString temporaries behind it live
// until the end of that full expression.
CString Words(UINT id, std::initializer_list<const char*> inserts = {}) {
    return platform::FormatText(id, inserts);
}

// Takes zero or more, so callers test first: 123 gives "12.3", but the casts would turn -1 into
// "0.4294967295".
CString TenthsText(int tenths) {
    return UnsignedText(static_cast<std::uint32_t>(tenths / 10)) + "." +
           UnsignedText(static_cast<std::uint32_t>(tenths % 10));
}

// Whole seconds without their ".0"; otherwise with the tenth.
CString SecondsText(int tenths) {
    return tenths % 10 ? TenthsText(tenths) : UnsignedText(static_cast<std::uint32_t>(tenths / 10));
}

CString ExitCode(const RunSummary& run) {
    return run.earlyExitCode.IsEmpty() ? Words(IDS_SUMMARY_EXIT_CODE_UNKNOWN) : run.earlyExitCode;
}

// The text with what the run's placement line said after it.
CString WithPlacement(const RunSummary& run, const CString& text) {
    switch (run.placement) {
    case RunPlacement::kNone:
        return text;
    case RunPlacement::kApplied:
        return Words(IDS_SUMMARY_PLACED_AT, {text, run.placementDetails});
    case RunPlacement::kNoFile:
        return Words(IDS_SUMMARY_NOT_PLACED_NO_FILE, {text});
    case RunPlacement::kTooShort:
        return Words(IDS_SUMMARY_NOT_PLACED_TOO_SHORT, {text});
    case RunPlacement::kReadError:
        return Words(IDS_SUMMARY_NOT_PLACED_READ_ERROR, {text, run.placementDetails});
    case RunPlacement::kNoWindow:
        return Words(IDS_SUMMARY_NOT_PLACED_NO_WINDOW, {text});
    case RunPlacement::kOther:
        break;
    }
    // A placement of no known kind is told in the log's own words.
    return Words(IDS_SUMMARY_PLACEMENT_OTHER, {text, run.placementDetails});
}

// With windowTenths 123 and totalTenths 150, the text starts from "12.3" seconds to the window and
// ends with "2.7" seconds from there to the launcher's end.
CString HandOver(const RunSummary& run) {
    CString text;
    // A known window time wins over a countdown that also ended.
    if (run.windowTenths >= 0)
        text = Words(IDS_SUMMARY_UP_AFTER, {SecondsText(run.windowTenths)});
    else if (run.countdownEnded)
        text = Words(IDS_SUMMARY_COUNTDOWN_ENDED,
                     {run.countdownTenths >= 0 ? SecondsText(run.countdownTenths)
                                               : Words(IDS_SUMMARY_SECONDS_UNKNOWN)});
    else
        text = Words(IDS_SUMMARY_HANDED_OVER);
    if (run.endedEarly)
        text = Words(IDS_SUMMARY_ENDED_EARLY_THEN, {ExitCode(run), text});
    if (!run.lastDialog.IsEmpty())
        text = Words(IDS_SUMMARY_WAITED_FOR_DIALOG, {text, run.lastDialog});
    text = WithPlacement(run, text);
    // The span needs both times in order, as a negative difference cannot be shown. Failing that,
    // the whole running time is told, or nothing when that is unknown too.
    if (run.windowTenths >= 0 && run.totalTenths >= run.windowTenths)
        text =
            Words(IDS_SUMMARY_ENDED_LATER, {text, TenthsText(run.totalTenths - run.windowTenths)});
    else if (run.totalTenths >= 0)
        text = Words(IDS_SUMMARY_ENDED_AFTER, {text, TenthsText(run.totalTenths)});
    return text;
}

// Words the closing first, with its time if known, then sets it in the first state that fits. An
// open dialog goes before an early exit here, the reverse of Unfinished.
CString ClosedByUser(const RunSummary& run) {
    CString closed = run.totalTenths >= 0
                         ? Words(IDS_SUMMARY_CLOSED_AFTER, {TenthsText(run.totalTenths)})
                         : Words(IDS_SUMMARY_CLOSED);
    if (!run.dialogUp.IsEmpty())
        return Words(IDS_SUMMARY_CLOSED_DIALOG_OPEN, {run.dialogUp, closed});
    if (run.endedEarly)
        return Words(IDS_SUMMARY_CLOSED_ENDED_EARLY, {ExitCode(run), closed});
    if (run.windowTenths >= 0)
        return Words(IDS_SUMMARY_CLOSED_BEFORE_HAND_OVER, {SecondsText(run.windowTenths), closed});
    if (run.shellStarted)
        return Words(IDS_SUMMARY_CLOSED_BEFORE_WINDOW, {closed});
    // Tested after the shell's start, so a run that got past the prompt is told by the later
    // stage.
    if (!run.notFoundPath.IsEmpty())
        return Words(IDS_SUMMARY_CLOSED_AT_PROMPT, {closed, run.notFoundPath});
    return Words(IDS_SUMMARY_CLOSED_KELVARA, {closed});
}

// Tests run from the furthest stage back to nothing started, except that an early exit outranks
// everything, even a window time.
CString Unfinished(const RunSummary& run) {
    CString state;
    if (run.endedEarly)
        state = Words(IDS_SUMMARY_STATE_ENDED_EARLY, {ExitCode(run)});
    else if (!run.dialogUp.IsEmpty())
        state = Words(IDS_SUMMARY_STATE_DIALOG_OPEN, {run.dialogUp});
    else if (run.windowTenths >= 0)
        state = Words(IDS_SUMMARY_UP_AFTER, {SecondsText(run.windowTenths)});
    else if (run.shellStarted)
        state = Words(IDS_SUMMARY_STATE_STARTED);
    else if (!run.notFoundPath.IsEmpty())
        state = Words(IDS_SUMMARY_STATE_PROMPT, {run.notFoundPath});
    else
        state = Words(IDS_SUMMARY_STATE_NOT_STARTED);
    return Words(IDS_SUMMARY_UNFINISHED, {state, run.lastClock});
}

CString Ending(const RunSummary& run) {
    switch (run.ending) {
    case RunEnding::kNoLines:
        return Words(IDS_SUMMARY_NO_LINES);
    case RunEnding::kUnfinished:
        return Unfinished(run);
    case RunEnding::kHandedOver:
        return HandOver(run);
    case RunEnding::kAnotherLauncher:
        return Words(IDS_SUMMARY_ANOTHER_LAUNCHER);
    case RunEnding::kProToolsRunning:
        return Words(IDS_SUMMARY_PRO_TOOLS_RUNNING);
    case RunEnding::kStartRefused:
        // The message is told only beside a code; without a code it is left out.
        if (run.shellCode.IsEmpty())
            return Words(IDS_SUMMARY_START_REFUSED);
        if (run.shellMessage.IsEmpty())
            return Words(IDS_SUMMARY_START_REFUSED_CODE, {run.shellCode});
        return Words(IDS_SUMMARY_START_REFUSED_MESSAGE, {run.shellCode, run.shellMessage});
    case RunEnding::kCancelledAtPrompt: {
        CString text = run.notFoundPath.IsEmpty()
                           ? Words(IDS_SUMMARY_CANCELLED)
                           : Words(IDS_SUMMARY_CANCELLED_NOT_FOUND, {run.notFoundPath});
        // The refused browse is added around either wording of the cancellation.
        return run.browseRefused ? Words(IDS_SUMMARY_BROWSE_REFUSED, {text}) : text;
    }
    case RunEnding::kClosedByUser:
        return ClosedByUser(run);
    case RunEnding::kOther:
        break;
    }
    // An ending of no known kind quotes the logged reason.
    return run.totalTenths >= 0
               ? Words(IDS_SUMMARY_ENDED_FOR_AFTER, {run.exitReason, TenthsText(run.totalTenths)})
               : Words(IDS_SUMMARY_ENDED_FOR, {run.exitReason});
}

} // namespace

CString RunSummaryText(const RunSummary& run) {
    CString text = Ending(run);
    if (run.startMissing)
        text = Words(IDS_SUMMARY_START_MISSING, {text});
    // Zero skipped lines add no note; one has its own sentence for the singular. The note takes in
    // the text with any missing-start note already in it.
    if (run.skipped)
        text = Words(run.skipped == 1 ? IDS_SUMMARY_SKIPPED_ONE : IDS_SUMMARY_SKIPPED,
                     {text, UnsignedText(static_cast<std::uint32_t>(run.skipped))});
    return Words(IDS_SUMMARY_LINE, {run.time, text});
}

} // namespace setup
