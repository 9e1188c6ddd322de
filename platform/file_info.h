// What a path names on the file system, without opening it.
#pragma once

#include "platform/cstring.h"
#include "platform/path_kind.h"

namespace platform {

PathKind KindOf(const char* path);
// True when the path names a file with the read-only attribute.
bool IsReadOnlyFile(const char* path);
// The absolute form of a path given on a command line, "." and ".." resolved; empty on failure.
CString FullPath(const char* path);

} // namespace platform
