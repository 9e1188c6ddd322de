// Writing files: a new file that closes itself, and the moves and deletions around it. Each call
// is one system operation, so that the steps of a careful write can be checked and failed alone.
#pragma once

#include <cstddef>

#include "platform/file_status.h"

namespace platform {

// A file created for writing; closed when the object ends.
class NewFile {
public:
    NewFile() = default;
    ~NewFile() { Close(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Creates the file; kExists when a file of that name is already there (it is left alone).
    FileStatus Create(const char* path);
    // Writes all the bytes at the end of the file; a short write counts as a failure.
    FileStatus Write(const void* bytes, std::size_t size);
    // Asks the system to put what was written on the disk before returning.
    FileStatus Flush();
    // False when closing reported an error (data may be lost).
    bool Close();
    bool IsOpen() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
};

// Moves a file over another in the same folder, replacing it, and returns only once the move is
// on the disk.
FileStatus MoveOver(const char* from, const char* to);
bool RemoveFile(const char* path);

} // namespace platform
