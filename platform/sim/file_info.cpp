// What a path names, on the simulated desktop.
#include "platform/file_info.h"
#include "platform/sim/desktop.h"

namespace platform {

PathKind KindOf(const char* path) {
    platform::sim::SimFile* file = platform::sim::TheFileSystem().File(path);
    if (!file)
        return PathKind::kNone;
    return file->folder ? PathKind::kFolder : PathKind::kFile;
}

bool IsReadOnlyFile(const char* path) {
    platform::sim::SimFile* file = platform::sim::TheFileSystem().File(path);
    return file && !file->folder && file->readOnly;
}

CString FullPath(const char* path) {
    std::string given = path;
    bool absolute =
        (given.size() >= 3 && given[1] == ':' && given[2] == '\\') || given.rfind("\\\\", 0) == 0;
    std::string full = absolute ? given : platform::sim::TheFileSystem().workingFolder + given;
    return full.c_str();
}

} // namespace platform
