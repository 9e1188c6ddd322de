// The elevated side: the record from the command line, checked, written to the one fixed path.
#include <cstdint>

#include "model/placement_file.h"
#include "model/placement_record.h"
#include "placement_step/exit_codes.h"
#include "placement_step/placement_step.h"
#include "placement_step/record_argument.h"
#include "platform/atomic_write.h"

namespace placement_step {

int RunStep(const char* argument) {
    PlacementRecord record{};
    if (!argument || DecodeRecordArgument(argument, &record) != RecordCheck::kGood)
        return kStepBadRecord;
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(record, bytes);
    // The path is fixed here, never taken from the caller: an elevated write anywhere else
    // would let a standard user replace any file.
    platform::FileStatus status =
        platform::WriteFileAtomically(kPlacementFilePath, bytes, sizeof bytes);
    if (status == platform::FileStatus::kOk)
        return kStepWritten;
    return kStepWriteFailed + static_cast<int>(status);
}

} // namespace placement_step
