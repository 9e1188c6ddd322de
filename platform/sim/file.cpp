// Reading the placement file, and the existence test, on the simulated desktop.
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/sim/desktop.h"

#include <cstring>

// As the system's existence test: a folder named with its final backslash exists too.
bool platform::PathExists(const char* path) {
    return platform::KindOf(path) != platform::PathKind::kNone;
}

BOOL CFile::Open(const char* path, UINT, CFileException* error) {
    platform::sim::SimFile* file = platform::sim::TheFileSystem().File(path);
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileOpen) || !file || file->folder ||
        file->locked) {
        if (error)
            // As Win32 reports them: not found, held without sharing, or a folder (access denied).
            error->m_cause = !file ? 2 : file->locked ? 32 : 5;
        return FALSE;
    }
    m_hFile = file;
    ++platform::sim::TheFileSystem().openFiles;
    m_strPath = path;
    m_position = 0;
    return TRUE;
}

bool CFile::Read(void* buffer, UINT count, UINT* bytesRead) {
    auto* file = static_cast<platform::sim::SimFile*>(m_hFile);
    *bytesRead = 0;
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileRead) || !file ||
        file->readError) {
        platform::sim::TheSession().lastError = 30;
        return false;
    }
    file->bytesAskedFor += count;
    std::size_t available = file->bytes.size() > m_position ? file->bytes.size() - m_position : 0;
    std::size_t n = count < available ? count : available;
    if (n)
        std::memcpy(buffer, file->bytes.data() + m_position, n);
    m_position += n;
    *bytesRead = static_cast<UINT>(n);
    return true;
}

bool CFile::GetLength(unsigned long long* length) const {
    const auto* file = static_cast<const platform::sim::SimFile*>(m_hFile);
    if (!file)
        return false;
    *length = file->bytes.size();
    return true;
}

bool CFile::Seek(unsigned long long offset) {
    if (!m_hFile)
        return false;
    m_position = offset;
    return true;
}

void CFile::Close() {
    if (m_hFile)
        --platform::sim::TheFileSystem().openFiles;
    m_hFile = nullptr;
}
