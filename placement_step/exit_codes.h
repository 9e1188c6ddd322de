// The step's exit codes: what the waiting program learns of the write. A failed write carries
// the reason in the code, since the step has no other way back to its caller.
#pragma once

#include "platform/file_status.h"

namespace placement_step {

constexpr int kStepWritten = 0;
constexpr int kStepBadRecord = 2; // refused what followed the switch; nothing written
// kStepWriteFailed + the FileStatus of the failed write; the old file is as it was.
constexpr int kStepWriteFailed = 16;
constexpr int kStepWriteFailedLast =
    kStepWriteFailed + static_cast<int>(platform::FileStatus::kFailed);

} // namespace placement_step
