// The entries of one folder whose names begin with a given text: what a search for installed
// programs walks through.
#pragma once

#include "platform/cstring.h"
#include "platform/path_kind.h"

namespace platform {

// Called once for each entry; name is the entry's own name, spelled as on disk.
using FolderEntryVisit = void (*)(void* context, const CString& name, PathKind kind);

// Visits every entry of folder (with or without its final backslash) whose name begins with
// prefix, letter case ignored; "." and ".." are left out. The order is the file system's. A
// missing or unreadable folder has no entries, and an entry whose name the ANSI code page cannot
// hold exactly is left out (its ANSI form would be a look-alike that can name another).
void VisitFolderEntries(const char* folder, const char* prefix, FolderEntryVisit visit,
                        void* context);

} // namespace platform
