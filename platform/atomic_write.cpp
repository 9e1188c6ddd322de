#include "platform/atomic_write.h"

#include "platform/cstring.h"
#include "platform/file_info.h"
#include "platform/file_write.h"
#include "platform/system.h"

namespace platform {
namespace {

// A temporary name is 128 bits from the system's generator: nobody can guess it, so nobody can
// prepare a file, folder or link of that name to make the write fail or go astray. A name that
// is taken all the same (two writers at once, one chance in 2^128) is left alone for a fresh one.
constexpr int kTemporaryNames = 4;
constexpr std::size_t kNameBytes = 16;

// "<path>.<32 hexadecimal digits>.tmp", beside path so that the final move stays in one folder;
// false when the system's generator failed.
bool TemporaryName(const char* path, CString* name) {
    static const char kDigits[] = "0123456789abcdef";
    unsigned char bits[kNameBytes];
    if (!SystemRandom(bits, sizeof bits))
        return false;
    char digits[2 * kNameBytes + 1];
    for (std::size_t i = 0; i < kNameBytes; ++i) {
        digits[2 * i] = kDigits[bits[i] >> 4];
        digits[2 * i + 1] = kDigits[bits[i] & 0xF];
    }
    digits[2 * kNameBytes] = '\0';
    name->Format("%s.%s.tmp", path, digits);
    return true;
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

FileStatus WriteFileAtomically(const char* path, const void* bytes, std::size_t size,
                               NewFileAccess access) {
    PathKind kind = KindOf(path);
    if (kind == PathKind::kFolder)
        return FileStatus::kIsFolder;
    if (kind == PathKind::kFile && IsReadOnlyFile(path))
        return FileStatus::kReadOnly;

    for (int attempt = 1; attempt <= kTemporaryNames; ++attempt) {
        CString temporary;
        if (!TemporaryName(path, &temporary))
            return FileStatus::kFailed;
        NewFile file;
        // Created new: anything already of that name (file, folder, link) fails the create.
        FileStatus status = file.Create(temporary, access);
        if (status == FileStatus::kExists)
            continue; // another writer's: never touched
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
