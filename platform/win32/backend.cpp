// What the shared framework asks of Win32: the module path, the error mode, message boxes.
#include "platform/win32/win32_api.h"

#include "platform/backend.h"

namespace platform::backend {

CString ModulePath() {
    char path[1024];
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return CString();
    return CString(path, length);
}

void SetQuietErrorMode() {
    ::SetErrorMode(::SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    return ::MessageBoxA(owner, text, caption, style);
}

} // namespace platform::backend
