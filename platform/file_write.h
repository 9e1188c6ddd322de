// Writing files: a new file that closes itself, and the moves and deletions around it. Each call
// is one system operation, so that the steps of a careful write can be checked and failed alone.
#pragma once

#include <cstddef>

#include "platform/file_status.h"

namespace platform {

// Who may change a new file. kInherited: as its folder lets. kMachineWide: administrators and
// the system only, every user reading it; for a file that every user of the machine relies on,
// since at the root of C: a new file would inherit the right of every signed-in user to change
// or delete it.
enum class NewFileAccess { kInherited, kMachineWide };

// A file created for writing; closed when the object ends.
class NewFile {
public:
    NewFile() = default;
    ~NewFile() { Close(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Creates the file; kExists when a file or folder of that name is already there (it is left
    // alone, and a link is not followed).
    FileStatus Create(const char* path, NewFileAccess access = NewFileAccess::kInherited);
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
