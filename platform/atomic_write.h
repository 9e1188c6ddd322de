// Replacing a file's contents so that readers see either the old file or the whole new one.
#pragma once

#include <cstddef>

#include "platform/file_status.h"
#include "platform/file_write.h"

namespace platform {

// Writes the bytes to a new file beside path, puts them on the disk, then moves that file over
// path. On any failure the temporary file is deleted and path is left as it was. A read-only
// target is refused before anything is written (some systems would replace it anyway). The new
// file is made with the given access, which the file keeps once moved.
FileStatus WriteFileAtomically(const char* path, const void* bytes, std::size_t size,
                               NewFileAccess access = NewFileAccess::kInherited);

} // namespace platform
