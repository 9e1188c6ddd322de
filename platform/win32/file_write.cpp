// Writing files on Win32.
#include "platform/win32/win32_api.h"

#include <sddl.h>

#include "platform/file_write.h"
#include "platform/win32/scoped.h"

namespace platform {
namespace {

FileStatus StatusOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return FileStatus::kNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileStatus::kDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileStatus::kInUse;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return FileStatus::kExists;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileStatus::kDiskFull;
    default:
        return FileStatus::kFailed;
    }
}

FileStatus LastStatus() {
    return StatusOf(::GetLastError());
}

// SYSTEM and Administrators: full control; Users: read. Protected: nothing is inherited from the
// folder (at the root of C:, Authenticated Users would have Modify).
constexpr char kMachineWideAccess[] = "D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FR;;;BU)";

// A security descriptor made from its text form, in memory the system allocated; none when it
// cannot be made.
win32::ScopedLocal SecurityFromText(const char* text) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA(text, SDDL_REVISION_1, &descriptor,
                                                                nullptr))
        descriptor = nullptr;
    return win32::ScopedLocal(descriptor);
}

} // namespace

FileStatus NewFile::Create(const char* path, NewFileAccess access) {
    Close();
    SECURITY_ATTRIBUTES attributes{};
    attributes.nLength = sizeof attributes;
    win32::ScopedLocal machineWide = SecurityFromText(kMachineWideAccess);
    if (access == NewFileAccess::kMachineWide) {
        if (!machineWide.IsOpen())
            return FileStatus::kFailed; // never written with the folder's wider access instead
        attributes.lpSecurityDescriptor = machineWide.Get();
    }
    // No sharing: nobody reads the file while it is being written. CREATE_NEW fails on anything
    // already of that name, a link included, which it does not follow.
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0,
                                access == NewFileAccess::kMachineWide ? &attributes : nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return LastStatus();
    m_handle = file;
    return FileStatus::kOk;
}

FileStatus NewFile::Write(const void* bytes, std::size_t size) {
    const char* next = static_cast<const char*>(bytes);
    while (size > 0) {
        DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(static_cast<HANDLE>(m_handle), next, chunk, &written, nullptr))
            return LastStatus();
        if (written == 0)
            return FileStatus::kDiskFull;
        next += written;
        size -= written;
    }
    return FileStatus::kOk;
}

FileStatus NewFile::Flush() {
    return ::FlushFileBuffers(static_cast<HANDLE>(m_handle)) ? FileStatus::kOk : LastStatus();
}

bool NewFile::Close() {
    if (!m_handle)
        return true;
    BOOL closed = ::CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
    return closed != FALSE;
}

FileStatus MoveOver(const char* from, const char* to) {
    if (::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileStatus::kOk;
    FileStatus status = LastStatus();
    DWORD attributes = ::GetFileAttributesA(to);
    if (status == FileStatus::kDenied && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY))
        return FileStatus::kReadOnly; // made read-only after the caller looked
    return status;
}

bool RemoveFile(const char* path) {
    return ::DeleteFileA(path) != FALSE;
}

} // namespace platform
