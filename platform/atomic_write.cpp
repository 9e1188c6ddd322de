#include "platform/atomic_write.h"

#include "platform/cstring.h"
#include "platform/file_info.h"
#include "platform/file_write.h"

namespace platform {
namespace {

// Two programs writing the same file at once each get a temporary name of their own.
constexpr int kTemporaryNames = 16;

CString TemporaryName(const char* path, int attempt) {
    CString name;
    name.Format("%s.%d.tmp", path, attempt);
    return name;
}

FileStatus WriteAndFlush(NewFile& file, const void* bytes, std::size_t size) {
    FileStatus status = file.Write(bytes, size);
    if (status == FileStatus::kOk)
        status = file.Flush();
    // Closed before the move in any case: an open file cannot be moved over another.
    if (!file.Close() && status == FileStatus::kOk)
        status = FileStatus::kFailed;
    return status;
}

} // namespace

FileStatus WriteFileAtomically(const char* path, const void* bytes, std::size_t size) {
    PathKind kind = KindOf(path);
    if (kind == PathKind::kFolder)
        return FileStatus::kIsFolder;
    if (kind == PathKind::kFile && IsReadOnlyFile(path))
        return FileStatus::kReadOnly;

    for (int attempt = 1; attempt <= kTemporaryNames; ++attempt) {
        CString temporary = TemporaryName(path, attempt);
        NewFile file;
        FileStatus status = file.Create(temporary);
        if (status == FileStatus::kExists)
            continue; // another writer's, or left by a crash: never touched
        if (status != FileStatus::kOk)
            return status;
        status = WriteAndFlush(file, bytes, size);
        if (status == FileStatus::kOk)
            status = MoveOver(temporary, path);
        if (status != FileStatus::kOk)
            RemoveFile(temporary);
        return status;
    }
    return FileStatus::kExists;
}

} // namespace platform
