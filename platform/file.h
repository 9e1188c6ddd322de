// CFile: a file opened for reading, closed when the object ends.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

struct CFileException {
    int m_cause = 0;
};

class CFile {
public:
    // The one mode, reading, with what others may do to the file while it is open: nothing
    // (shareExclusive), only read it (shareDenyWrite), only write it (shareDenyRead), or both.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
    };

    CFile() = default;
    ~CFile() { Close(); }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens an existing file for reading, sharing it as flags say (modeRead and one share flag;
    // none of them: shareExclusive). False on failure, with the system's code in error: 32 when
    // the file is open elsewhere in a way the two sharings do not allow, 87 for other flags.
    BOOL Open(const char* path, UINT flags, CFileException* error);
    // Reads up to count bytes; false on an input/output error.
    bool Read(void* buffer, UINT count, UINT* bytesRead);
    // The file's size in bytes now; false when the system cannot tell.
    bool GetLength(unsigned long long* length) const;
    // Where the next Read starts, counted from the file's start; false on failure.
    bool Seek(unsigned long long offset);
    void Close();
    const CString& GetFilePath() const { return m_strPath; }

private:
    void* m_hFile = nullptr;
    CString m_strPath;
    unsigned long long m_position = 0; // used where the backend keeps no file position
    UINT m_nOpenFlags = 0;             // the flags it was opened with
};

// The framework's report of a failed read: a stop-icon box that names the file.
void AfxReportFileReadError(const CFile& file);

namespace platform {

// True when the file system has an entry of that name (file or folder).
bool PathExists(const char* path);

// What CFile::Open's flags let others do with the file while it is open; false for flags that
// are not modeRead with at most one share flag.
struct FileSharing {
    bool othersRead = false;
    bool othersWrite = false;
};
bool SharingOf(UINT flags, FileSharing* sharing);

} // namespace platform
