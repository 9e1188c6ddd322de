#include "model/found_programs.h"

#include "model/editions.h"
#include "platform/code_page.h"
#include "platform/mbstring.h"

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Byte order with ASCII letters folded: the same order for every spelling of one path.
int ComparePaths(const CString& a, const CString& b) {
    for (int i = 0;; ++i) {
        char x = LowerAscii(a[i]);
        char y = LowerAscii(b[i]);
        if (x != y || x == 0)
            return static_cast<unsigned char>(x) - static_cast<unsigned char>(y);
    }
}

// Negative when a comes before b in the list.
int CompareEntries(const FoundProgram& a, const FoundProgram& b) {
    if (a.versionKnown != b.versionKnown)
        return a.versionKnown ? -1 : 1;
    for (int i = 0; a.versionKnown && i < 4; ++i) {
        if (a.version[i] != b.version[i])
            return a.version[i] > b.version[i] ? -1 : 1;
    }
    if (a.edition != b.edition)
        return a.edition - b.edition;
    return ComparePaths(a.path, b.path);
}

} // namespace

void FoundPrograms::Offer(const CString& fullPath, platform::PathKind found,
                          const std::uint16_t* version) {
    // Only what Kelvara would take: Use this stores it as it is.
    if (CheckChosenPath(fullPath) != ProgramFault::kNone ||
        CheckExecutable(fullPath, found) != ExecutableCheck::kAccepted)
        return;
    for (int i = 0; i < m_count; ++i) {
        if (EqualsIgnoreCase(m_entries[i].path, fullPath))
            return;
    }
    FoundProgram entry;
    entry.path = fullPath;
    entry.edition = EditionFromFileName(GetFilePart(fullPath));
    entry.versionKnown = version != nullptr;
    for (int i = 0; version && i < 4; ++i)
        entry.version[i] = version[i];
    // Kept in order as it grows; a full list gives up its last entry for one that sorts before.
    int at = m_count;
    while (at > 0 && CompareEntries(entry, m_entries[at - 1]) < 0)
        --at;
    if (at == kMaxFoundPrograms)
        return;
    int last = m_count < kMaxFoundPrograms ? m_count : kMaxFoundPrograms - 1;
    for (int i = last; i > at; --i)
        m_entries[i] = m_entries[i - 1];
    m_entries[at] = entry;
    if (m_count < kMaxFoundPrograms)
        ++m_count;
}

namespace {

// Characters, not bytes: a double-byte character is one.
int CharCount(const CString& text) {
    int count = 0;
    for (int i = 0; i < text.GetLength(); i += platform::CharSize(text, i))
        ++count;
    return count;
}

// A backslash that is a character of its own: the first at or after the byte position from, or
// the last before to; -1 when there is none.
int FirstBackslashFrom(const CString& path, int from) {
    for (int i = 0; i < path.GetLength(); i += platform::CharSize(path, i)) {
        if (i >= from && path[i] == '\\')
            return i;
    }
    return -1;
}

int LastBackslashBefore(const CString& path, int to) {
    int last = -1;
    for (int i = 0; i < to && i < path.GetLength(); i += platform::CharSize(path, i)) {
        if (path[i] == '\\')
            last = i;
    }
    return last;
}

} // namespace

CString PathShortenedInMiddle(const CString& path, int maxChars) {
    if (CharCount(path) <= maxChars)
        return path;
    const CString gap("...");
    // The head ends after the root's backslash ("C:\", or the server's in "\\server\"), the
    // tail starts at the backslash before the file name; what lies between may give way.
    const int root = FirstBackslashFrom(path, 2);
    int tailStart = FindLastBackslash(path);
    if (root < 0 || tailStart <= root)
        return path;
    int headEnd = root + 1;
    auto length = [&](int head, int tail) {
        return CharCount(path.Left(head)) + CharCount(gap) + CharCount(path.Mid(tail));
    };
    if (length(headEnd, tailStart) > maxChars)
        return gap + path.Mid(tailStart);
    // Folders come back from the left and the right in turn while the whole still fits.
    bool leftOpen = true;
    bool rightOpen = true;
    while (leftOpen || rightOpen) {
        if (leftOpen) {
            int next = FirstBackslashFrom(path, headEnd);
            if (next >= 0 && next < tailStart && length(next + 1, tailStart) <= maxChars)
                headEnd = next + 1;
            else
                leftOpen = false;
        }
        if (rightOpen) {
            int previous = LastBackslashBefore(path, tailStart);
            if (previous >= headEnd && length(headEnd, previous) <= maxChars)
                tailStart = previous;
            else
                rightOpen = false;
        }
    }
    return path.Left(headEnd) + gap + path.Mid(tailStart);
}

bool IsAbsolutePath(const CString& path) {
    if (path.GetLength() < 3)
        return false;
    char letter = LowerAscii(path[0]);
    bool drive = letter >= 'a' && letter <= 'z' && path[1] == ':' && path[2] == '\\';
    return drive || (path[0] == '\\' && path[1] == '\\');
}

CString UnquotedPath(const CString& value) {
    int first = 0;
    int end = value.GetLength();
    while (first < end && (value[first] == ' ' || value[first] == '"'))
        ++first;
    while (end > first && (value[end - 1] == ' ' || value[end - 1] == '"'))
        --end;
    return value.Mid(first).Left(end - first);
}

CString FirstFolderOfList(const CString& list) {
    // A semicolon is never the second byte of a double-byte character.
    int end = 0;
    while (end < list.GetLength() && list[end] != ';')
        ++end;
    return UnquotedPath(list.Left(end));
}

CString JoinPath(const CString& folder, const char* name) {
    if (folder.IsEmpty())
        return CString(name);
    bool endsInBackslash = FindLastBackslash(folder) == folder.GetLength() - 1;
    return folder + (endsInBackslash ? "" : "\\") + name;
}

bool IsProToolsDisplayName(const CString& displayName) {
    const CString start("Pro Tools");
    return EqualsIgnoreCase(displayName.Left(start.GetLength()), start);
}
