// Reading the placement file, and the existence test, on Win32.
#include "platform/win32/win32_api.h"

#include "platform/file.h"

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
    Close();
    platform::FileSharing sharing;
    if (!platform::SharingOf(flags, &sharing)) {
        if (error)
            error->m_cause = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    DWORD share =
        (sharing.othersRead ? FILE_SHARE_READ : 0) | (sharing.othersWrite ? FILE_SHARE_WRITE : 0);
    HANDLE file = ::CreateFileA(path, GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error)
            error->m_cause = static_cast<int>(::GetLastError());
        return FALSE;
    }
    m_hFile = file;
    m_strPath = path;
    m_nOpenFlags = flags;
    return TRUE;
}

bool CFile::Read(void* buffer, UINT count, UINT* bytesRead) {
    DWORD read = 0;
    BOOL ok = ::ReadFile(static_cast<HANDLE>(m_hFile), buffer, count, &read, nullptr);
    *bytesRead = read;
    return ok != FALSE;
}

bool CFile::GetLength(unsigned long long* length) const {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(static_cast<HANDLE>(m_hFile), &size) || size.QuadPart < 0)
        return false;
    *length = static_cast<unsigned long long>(size.QuadPart);
    return true;
}

bool CFile::Seek(unsigned long long offset) {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(static_cast<HANDLE>(m_hFile), to, nullptr, FILE_BEGIN) != FALSE;
}

void CFile::Close() {
    if (m_hFile)
        ::CloseHandle(static_cast<HANDLE>(m_hFile));
    m_hFile = nullptr;
}

bool platform::PathExists(const char* path) {
    return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
