/*
 * Turns status and refusal codes into user-facing text by picking a string-table entry for each,
 * so the wording itself stays in the table.
 */
#include "setup/write_failure.h"

#include "platform/string_table.h"
#include "setup/setup_texts.h"

namespace setup {

CString WhyNotWritten(platform::FileStatus status) {
    switch (status) {
    case platform::FileStatus::kOk:
        return platform::LoadText(IDS_WRITE_WRITTEN);
    case platform::FileStatus::kNotFound:
        return platform::LoadText(IDS_WRITE_NO_FOLDER);
    case platform::FileStatus::kDenied:
        return platform::LoadText(IDS_WRITE_DENIED);
    case platform::FileStatus::kReadOnly:
        return platform::LoadText(IDS_WRITE_READ_ONLY);
    case platform::FileStatus::kInUse:
        return platform::LoadText(IDS_WRITE_IN_USE);
    // kExists is worded as a missing temporary name, not as a clash with the target file.
    case platform::FileStatus::kExists:
        return platform::LoadText(IDS_WRITE_NO_TEMPORARY_NAME);
    case platform::FileStatus::kIsFolder:
        return platform::LoadText(IDS_WRITE_IS_FOLDER);
    case platform::FileStatus::kDiskFull:
        return platform::LoadText(IDS_WRITE_DISK_FULL);
    // Shares the general refusal below with values outside the enum; without a default label,
    // compilers can warn when a new status has no case.
    case platform::FileStatus::kFailed:
        break;
    }
    return platform::LoadText(IDS_WRITE_REFUSED);
}

// Takes the path as the entry's one insert, whereas the kIsFolder text above is loaded without
// inserts.
CString FolderInPlaceText(const char* path) {
    return platform::FormatText(IDS_FOLDER_IN_PLACE, {path});
}

CString CaptureRefusalText(CaptureRefusal refusal) {
    switch (refusal) {
    case CaptureRefusal::kHidden:
        return platform::LoadText(IDS_CAPTURE_HIDDEN);
    case CaptureRefusal::kMinimised:
        return platform::LoadText(IDS_CAPTURE_MINIMISED);
    case CaptureRefusal::kNone:
        break;
    }
    // A new refusal without its own case would also end here and read as kNone.
    return CString();
}

} // namespace setup
