// Which files may be stored as the Pro Tools executable, and how they are stored: the one rule of
// Kelvara's Browse button, used by the launcher's prompt and by KelvaraConfig's "set exe".
#pragma once

#include "platform/cstring.h"
#include "platform/path_kind.h"

// The Browse dialog that offers the files: the file must exist, the current folder stays, no
// read-only box; executables first.
constexpr unsigned kBrowseFlags = 0x100C;
constexpr const char kBrowseFilter[] = "Executable Files (*.exe)|*.exe|All Files (*.*)|*.*||";

enum class ExecutableCheck { kAccepted, kMissing, kFolder, kNotProTools };

// Accepted: an existing file whose name is one of the editions' executables, any letter case. A
// folder is refused whatever its name: starting it would open a folder window, not Pro Tools.
// found: what the caller found on the file system at the path.
ExecutableCheck CheckExecutable(const CString& fullPath, platform::PathKind found);
// The executable's full path split into the folder and file parts in which it is stored.
// Up to the last backslash; a separator at byte 0 to 2 (a drive root) is kept.
CString GetFolderPart(const CString& path);
// After the last backslash; the whole path when it has none.
CString GetFilePart(const CString& path);
// The folder as Kelvara stores it: the path up to the file name, followed by a backslash.
CString StoredFolderOf(const CString& fullPath);
