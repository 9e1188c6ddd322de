/*
 * Turns the outcome of a placement step into one sentence: the result picks the sentence, and for
 * a failure the failure code picks the reason set inside it. The outcome's size is read for a
 * written file, its check for a refused set and its write status for a failed write. Its error has
 * two meanings: the system's error code when the step never started, otherwise the exit code of a
 * step that ended unexpectedly.
 */
#include "setup/placement_step_text.h"

#include <cstdint>

#include "model/number_text.h"
#include "model/placement_record.h"
#include "platform/string_table.h"
#include "platform/system_error.h"
#include "setup/setup_texts.h"
#include "setup/write_failure.h"

namespace setup {
namespace {

using placement_step::Failure;
using placement_step::RecordCheck;

// Any check without a phrase of its own gets the general one, so a new RecordCheck value still
// yields a reason.
CString RefusedSetText(RecordCheck check) {
    switch (check) {
    case RecordCheck::kHidden:
        return CaptureRefusalText(CaptureRefusal::kHidden);
    case RecordCheck::kMinimised:
        return CaptureRefusalText(CaptureRefusal::kMinimised);
    case RecordCheck::kOffDesktop:
        return platform::LoadText(IDS_STEP_OFF_DESKTOP);
    default:
        break;
    }
    return platform::LoadText(IDS_STEP_CANNOT_STORE);
}

// Why the file was not written, after "Not captured: ".
CString WhyText(const placement_step::Outcome& outcome) {
    switch (outcome.failure) {
    case Failure::kRefusedSet:
        return RefusedSetText(outcome.check);
    case Failure::kFolderInPlace:
        return FolderInPlaceText(kPlacementFilePath);
    case Failure::kStepRefused:
        return platform::LoadText(IDS_STEP_REFUSED);
    case Failure::kWriteFailed:
        return platform::FormatText(IDS_STEP_CANNOT_WRITE, {WhyNotWritten(outcome.write)});
    case Failure::kNone:
    case Failure::kUnexpectedExit:
    case Failure::kNotStarted:
        break;
    }
    // The cast shows the code as unsigned: -1 would read 4294967295.
    return platform::FormatText(IDS_STEP_UNEXPECTED_CODE,
                                {UnsignedText(static_cast<std::uint32_t>(outcome.error))});
}

} // namespace

CString PlacementStepText(const placement_step::Outcome& outcome) {
    switch (outcome.result) {
    case placement_step::Result::kWritten:
        return platform::FormatText(
            IDS_STEP_WROTE,
            {kPlacementFilePath, UnsignedText(static_cast<std::uint32_t>(outcome.size))});
    case placement_step::Result::kCancelled:
        return platform::FormatText(IDS_STEP_CANCELLED, {kPlacementFilePath});
    case placement_step::Result::kFailed:
        break;
    }
    // Must come before WhyText, which would report this system error as an exit code.
    if (outcome.failure == Failure::kNotStarted)
        return platform::FormatText(
            IDS_STEP_NOT_STARTED,
            {kPlacementFilePath, platform::SystemErrorText(static_cast<unsigned>(outcome.error))});
    // Any purpose but removal is told as a capture.
    return platform::FormatText(outcome.purpose == placement_step::Purpose::kRemoval
                                    ? IDS_STEP_NOT_REMOVED
                                    : IDS_STEP_NOT_CAPTURED,
                                {WhyText(outcome), kPlacementFilePath});
}

} // namespace setup
