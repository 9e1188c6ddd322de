// What became of a file operation, where the caller must tell the causes apart to say what to do.
#pragma once

namespace platform {

enum class FileStatus {
    kOk,
    kNotFound, // the file, or the folder it should be in, does not exist
    kDenied,   // the system refused access (rights, or a protected folder)
    kReadOnly, // the file has the read-only attribute
    kInUse,    // another program holds the file without sharing it
    kExists,   // a file that had to be new already exists
    kIsFolder, // the name is a folder's
    kDiskFull,
    kFailed, // any other refusal
};

} // namespace platform
