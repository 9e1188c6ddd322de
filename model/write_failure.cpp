#include "model/write_failure.h"

CString WhyNotWritten(platform::FileStatus status) {
    switch (status) {
    case platform::FileStatus::kOk:
        return "it was written";
    case platform::FileStatus::kNotFound:
        return "its folder does not exist";
    case platform::FileStatus::kDenied:
        return "access is denied";
    case platform::FileStatus::kReadOnly:
        return "the file is read-only; clear its read-only attribute first";
    case platform::FileStatus::kInUse:
        return "another program has the file open; try again when it is closed";
    case platform::FileStatus::kExists:
        return "no free temporary name beside it (remove the old *.tmp files there)";
    case platform::FileStatus::kIsFolder:
        return "it is a folder";
    case platform::FileStatus::kDiskFull:
        return "the disk is full";
    case platform::FileStatus::kFailed:
        break;
    }
    return "the system refused the write";
}

CString FolderInPlaceText(const char* path) {
    return CString(path) +
           " is a folder, not a placement file. Any user may make a folder at the root of C:, and "
           "Kelvara never removes one: an administrator (or the user who made it) must remove it "
           "(rd " +
           path + "), then capture again";
}
