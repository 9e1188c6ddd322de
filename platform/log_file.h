// An append-only log file that never stands in the program's way: it never waits on a lock, never
// shows a message, and after any failure it stays closed for the rest of the run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

namespace platform {

// Creates the folder when it is missing; true when a folder of that name exists afterwards.
bool EnsureFolder(const char* path);

class LogFile {
public:
    LogFile() = default;
    ~LogFile() { Close(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens path for appending, creating it, shared with every reader and writer. A file larger
    // than rotateAbove bytes is first moved to rotatedPath, replacing an older one. False, and
    // closed, on any failure (a sharing violation included: it is never waited on).
    bool Open(const char* path, const char* rotatedPath, std::uint64_t rotateAbove);
    // Adds the bytes at the end of the file in one write, so that a line is on its way to the
    // disk as it happens. A failure closes the file for good.
    bool Append(const char* bytes, std::size_t size);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
};

} // namespace platform
