// The launch log's file on Win32: one handle opened for appending only, shared with everyone, so
// that each WriteFile lands at the end of the file whoever else has it open.
#include "platform/win32/win32_api.h"

#include "platform/log_file.h"

namespace platform {

bool EnsureFolder(const char* path) {
    if (!::CreateDirectoryA(path, nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool LogFile::Open(const char* path, const char* rotatedPath, std::uint64_t rotateAbove) {
    Close();
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (::GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return false;
        std::uint64_t size =
            (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        if (size > rotateAbove && !::MoveFileExA(path, rotatedPath, MOVEFILE_REPLACE_EXISTING))
            return false;
    }
    // FILE_APPEND_DATA alone: every write goes to the end, also beside another launcher's.
    HANDLE file = ::CreateFileA(path, FILE_APPEND_DATA,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    m_handle = file;
    return true;
}

bool LogFile::Append(const char* bytes, std::size_t size) {
    if (!m_handle)
        return false;
    DWORD written = 0;
    if (!::WriteFile(static_cast<HANDLE>(m_handle), bytes, static_cast<DWORD>(size), &written,
                     nullptr) ||
        written != size) {
        Close();
        return false;
    }
    return true;
}

void LogFile::Close() {
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
}

} // namespace platform
