// The Pro Tools programs a search of the machine found, as the set-up programs offer them: each
// path once, only files Kelvara would accept, newest first.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/path_kind.h"

struct FoundProgram {
    CString path;    // the executable's full path, as first found
    int edition = 0; // index into kEditions, from the file name
    bool versionKnown = false;
    std::uint16_t version[4] = {}; // the version block's file version, most significant first
};

// More than any machine carries: a studio keeps one or two Pro Tools, rarely a few older ones.
constexpr int kMaxFoundPrograms = 16;

class FoundPrograms {
public:
    FoundPrograms() = default;
    // One list per search, filled in place: it is too large to pass around by value.
    FoundPrograms(const FoundPrograms&) = delete;
    FoundPrograms& operator=(const FoundPrograms&) = delete;

    // What a search named at fullPath: found is what the file system has there, version the
    // file's version block (null when it has none). Kept only when Kelvara's Browse would accept
    // it (an existing file named after an edition); a path already listed, letter case ignored,
    // is kept once. Beyond kMaxFoundPrograms the oldest entries drop out.
    void Offer(const CString& fullPath, platform::PathKind found, const std::uint16_t* version);

    int Count() const { return m_count; }
    // In order: newest version first, then those without a version block; on a tie Pro Tools
    // before Pro Tools LE, then by path.
    const FoundProgram& At(int index) const { return m_entries[index]; }

private:
    FoundProgram m_entries[kMaxFoundPrograms];
    int m_count = 0;
};

// The path with the folders in its middle given way to "...", so that it takes at most maxChars
// characters: its drive and first folders and, always, its last part stay, the file name whole
// ("C:\Program Files\...\ProTools.exe"). A path that fits, or that has no folder to leave out,
// is returned as it is. The set-up programs word an entry (setup/find_pro_tools.h).
CString PathShortenedInMiddle(const CString& path, int maxChars);

// --- what the places a search looks in hold ------------------------------------------------------

// A drive path ("C:\...") or a network share ("\\server\..."): only such a path names one file
// whatever the current folder.
bool IsAbsolutePath(const CString& path);
// A path as a registry value may hold it: without surrounding spaces and double quotes.
CString UnquotedPath(const CString& value);
// The first folder of a list separated by semicolons (an App Paths "Path" value), unquoted.
CString FirstFolderOfList(const CString& list);
// The folder and a file name in it, with one backslash between them.
CString JoinPath(const CString& folder, const char* name);
// Installers name Pro Tools' entries "Pro Tools", "Pro Tools 2023.12", "Pro Tools | Ultimate"...
bool IsProToolsDisplayName(const CString& displayName);
