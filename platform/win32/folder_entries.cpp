// A folder's entries, through FindFirstFile on Win32.
#include "platform/win32/win32_api.h"

#include "platform/buffer.h"
#include "platform/folder_entries.h"
#include "platform/mbstring.h"
#include "platform/text_conversion.h"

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

bool IsDots(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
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
    CString pattern = base + prefixText + "*";
    int units = AnsiToWide(pattern, nullptr, 0);
    if (units <= 0)
        return;
    Buffer<wchar_t> widePattern(static_cast<std::size_t>(units) + 1);
    AnsiToWide(pattern, reinterpret_cast<char16_t*>(widePattern.Get()), units);
    widePattern.Get()[units] = 0;
    WIN32_FIND_DATAW found;
    FindHandle search(::FindFirstFileW(widePattern.Get(), &found));
    if (search.Get() == INVALID_HANDLE_VALUE)
        return;
    do {
        if (IsDots(found.cFileName))
            continue;
        // A name the ANSI code page cannot hold exactly is left out: its A form would be a
        // look-alike, which can name another entry.
        std::size_t length = 0;
        while (length < MAX_PATH && found.cFileName[length] != 0)
            ++length;
        CString name;
        if (!WideToAnsi(reinterpret_cast<const char16_t*>(found.cFileName), length, &name))
            continue;
        // The pattern also matches the short (8.3) names; only the long name counts.
        if (!EqualsIgnoreCase(name.Left(prefixText.GetLength()), prefixText))
            continue;
        visit(context, name,
              (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::kFolder
                                                                  : PathKind::kFile);
    } while (::FindNextFileW(search.Get(), &found));
}

} // namespace platform
