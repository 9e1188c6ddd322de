// Reading the placement file, and the existence test, on the simulated desktop.
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/sim/desktop.h"

#include <cstring>

// As the system's existence test: a folder named with its final backslash exists too.
bool platform::PathExists(const char* path) {
    return platform::KindOf(path) != platform::PathKind::kNone;
}

namespace {

// As Win32 decides it: each open's access must be one the other lets it have. Every open here
// reads; another program's holds read without sharing (locked) or write sharing both.
bool SharingAllows(const platform::sim::SimFile& file, const platform::FileSharing& sharing) {
    if (file.locked)
        return false;
    if (file.writers > 0 && !sharing.othersWrite)
        return false;
    if (file.readers > 0 && (file.readersDenyingRead > 0 || !sharing.othersRead))
        return false;
    return true;
}

} // namespace

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
    Close();
    platform::FileSharing sharing;
    if (!platform::SharingOf(flags, &sharing)) {
        if (error)
            error->m_cause = 87; // ERROR_INVALID_PARAMETER
        return FALSE;
    }
    platform::sim::SimFile* file = platform::sim::TheFileSystem().File(path);
    bool failed = platform::sim::TheFaults().Fails(platform::sim::Op::kFileOpen);
    bool shared = file && !file->folder && SharingAllows(*file, sharing);
    if (failed || !file || file->folder || !shared) {
        if (error)
            // As Win32 reports them: not found, held in a way the sharing does not allow
            // (sharing violation), or a folder or an injected failure (access denied).
            error->m_cause = !file ? 2 : !file->folder && !shared ? 32 : 5;
        return FALSE;
    }
    m_hFile = file;
    ++platform::sim::TheFileSystem().openFiles;
    ++file->readers;
    if (!sharing.othersRead)
        ++file->readersDenyingRead;
    m_strPath = path;
    m_position = 0;
    m_nOpenFlags = flags;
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
    // The file's count of opens, unless a test has removed the file meanwhile.
    platform::sim::SimFile* file =
        m_hFile ? platform::sim::TheFileSystem().File(m_strPath.GetString()) : nullptr;
    if (file && file == m_hFile) {
        --file->readers;
        platform::FileSharing sharing;
        if (platform::SharingOf(m_nOpenFlags, &sharing) && !sharing.othersRead)
            --file->readersDenyingRead;
    }
    m_hFile = nullptr;
}
