// A folder's entries, through FindFirstFile on Win32.
#include "platform/win32/win32_api.h"

#include "platform/folder_entries.h"
#include "platform/mbstring.h"

namespace platform {
namespace {

// Closes the search when the walk ends, however it ends.
class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : m_handle(handle) {}
    ~FindHandle() {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::FindClose(m_handle);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

bool IsDots(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

} // namespace

void VisitFolderEntries(const char* folder, const char* prefix, FolderEntryVisit visit,
                        void* context) {
    CString base(folder);
    if (base.IsEmpty())
        return;
    if (FindLastBackslash(base) != base.GetLength() - 1)
        base += "\\";
    CString prefixText(prefix);
    WIN32_FIND_DATAA found;
    FindHandle search(::FindFirstFileA(base + prefixText + "*", &found));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return;
    do {
        // The pattern also matches the short (8.3) names; only the long name counts.
        CString name(found.cFileName);
        if (IsDots(found.cFileName) ||
            !EqualsIgnoreCase(name.Left(prefixText.GetLength()), prefixText))
            continue;
        visit(context, name,
              (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::kFolder
                                                                  : PathKind::kFile);
    } while (::FindNextFileA(search.Get(), &found));
}

} // namespace platform
