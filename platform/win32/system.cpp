// Process-wide services on Win32: icons, message boxes.
#include "platform/win32/win32_api.h"

#include "platform/backend.h"
#include "platform/system.h"

namespace platform {

HICON LoadAppIcon(UINT id) {
    return ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

int IconWidth() {
    return ::GetSystemMetrics(SM_CXICON);
}

int IconHeight() {
    return ::GetSystemMetrics(SM_CYICON);
}

HWND DesktopWindow() {
    return ::GetDesktopWindow();
}

} // namespace platform

namespace backend {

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

} // namespace backend

bool CString::LoadString(UINT id) {
    char buffer[256]; // the program's strings are short menu texts
    int copied = ::LoadStringA(::GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    *this = CString(buffer, copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return copied > 0;
}
