// A program's version block, as the simulated file system records it.
#include "platform/version_block.h"

#include "platform/sim/desktop.h"

namespace platform {

bool ReadFileVersion(const char* path, std::uint16_t version[4]) {
    platform::sim::SimFile* file = platform::sim::TheFileSystem().File(path);
    // A file held without sharing, or one that cannot be read, gives no block, as on Win32.
    if (!file || file->folder || file->locked || file->readError || file->version.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        version[i] = file->version[static_cast<std::size_t>(i)];
    return true;
}

} // namespace platform
