// The waiting side: the step started as administrator, and its end told in words.
#include <cstdint>

#include "model/number_text.h"
#include "model/placement_file.h"
#include "model/placement_record.h"
#include "model/write_failure.h"
#include "placement_step/exit_codes.h"
#include "placement_step/placement_step.h"
#include "placement_step/record_argument.h"
#include "platform/elevated_start.h"
#include "platform/system_error.h"

namespace placement_step {
namespace {

CString Unchanged() {
    return CString(kPlacementFilePath) + " is unchanged.";
}

Outcome Refused(RecordCheck check) {
    const char* why = "the placement cannot be stored";
    if (check == RecordCheck::kHidden)
        why = "the Pro Tools window is hidden: show it first, or Kelvara would hide Pro Tools "
              "at every start";
    else if (check == RecordCheck::kMinimised)
        why = "the Pro Tools window is minimised: restore it first, or Kelvara would minimise "
              "Pro Tools at every start";
    return Outcome{Result::kFailed, 0, CString("Not captured: ") + why + ". " + Unchanged()};
}

Outcome StepEnded(unsigned long exitCode) {
    if (exitCode == static_cast<unsigned long>(kStepWritten))
        return Outcome{Result::kWritten, 0,
                       CString("Wrote ") + kPlacementFilePath + " (44 bytes)."};
    CString why;
    if (exitCode == static_cast<unsigned long>(kStepBadRecord)) {
        why = "the step refused the placement it was given";
    } else if (exitCode >= static_cast<unsigned long>(kStepWriteFailed) &&
               exitCode <= static_cast<unsigned long>(kStepWriteFailedLast)) {
        why = CString("cannot write it: ") +
              WhyNotWritten(static_cast<platform::FileStatus>(exitCode - kStepWriteFailed));
    } else {
        // Not one of the step's codes: the program did not run the step (or crashed in it).
        why = CString("the step ended with the unexpected code ") +
              UnsignedText(static_cast<std::uint32_t>(exitCode));
    }
    return Outcome{Result::kFailed, exitCode, CString("Not captured: ") + why + ". " + Unchanged()};
}

} // namespace

Outcome WriteElevated(const char* programPath, const PlacementRecord& placement,
                      const CWnd* owner) {
    PlacementRecord record = RecordToApply(placement);
    RecordCheck check = CheckRecord(record);
    if (check != RecordCheck::kGood)
        return Refused(check);
    CString parameters = CString(kSwitch) + " " + EncodeRecordArgument(record);
    platform::ElevatedRun run =
        platform::RunElevatedAndWait(owner ? owner->m_hWnd : nullptr, programPath, parameters);
    switch (run.start) {
    case platform::ElevatedStart::kRan:
        return StepEnded(run.exitCode);
    case platform::ElevatedStart::kCancelled:
        return Outcome{Result::kCancelled, run.error,
                       CString("The administrator's approval was cancelled: ") + Unchanged()};
    case platform::ElevatedStart::kFailed:
        break;
    }
    return Outcome{Result::kFailed, run.error,
                   CString("Cannot start the step that writes ") + kPlacementFilePath +
                       " as administrator: " + platform::SystemErrorText(run.error) + " " +
                       Unchanged()};
}

} // namespace placement_step
