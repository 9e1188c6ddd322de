// Which files may be stored as the Pro Tools executable, and how they are stored: the rules of
// Kelvara's Browse button.
#pragma once

#include "platform/cstring.h"

enum class ExecutableCheck { kAccepted, kMissing, kFolder, kNotProTools };

// Accepted: an existing file whose name is one of the editions' executables, any letter case.
ExecutableCheck CheckExecutable(const CString& fullPath);
// The folder as Kelvara stores it: the path up to the file name, followed by a backslash.
CString StoredFolderOf(const CString& fullPath);
