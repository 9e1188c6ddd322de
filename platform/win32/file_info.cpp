// What a path names, on Win32.
#include "platform/win32/win32_api.h"

#include "platform/file_info.h"

namespace platform {

PathKind KindOf(const char* path) {
    DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return PathKind::kNone;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::kFolder : PathKind::kFile;
}

bool IsReadOnlyFile(const char* path) {
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           (attributes & FILE_ATTRIBUTE_READONLY);
}

CString FullPath(const char* path) {
    char buffer[MAX_PATH * 2];
    DWORD length = ::GetFullPathNameA(path, sizeof buffer, buffer, nullptr);
    if (length == 0 || length >= sizeof buffer)
        return CString();
    return CString(buffer, length);
}

} // namespace platform
