// Splitting the executable's full path into the folder and file parts in which it is stored.
#pragma once

#include "platform/cstring.h"

// Up to the last backslash; a separator at byte 0 to 2 (a drive root) is kept.
CString GetFolderPart(const CString& path);
// After the last backslash; the whole path when it has none.
CString GetFilePart(const CString& path);
