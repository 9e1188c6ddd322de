// Process-wide services on Win32: code page, icons, the shell, message boxes.
#include "platform/win32/win32_api.h"

#include <commctrl.h>
#include <shellapi.h>

#include "platform/backend.h"
#include "platform/system.h"

namespace platform {

void InitCommonControls() {
    ::InitCommonControls();
}

bool IsLeadByte(unsigned char byte) {
    return ::IsDBCSLeadByte(byte) != FALSE;
}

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

bool ShellOpen(HWND owner, const char* file, int* failure) {
    HINSTANCE started = ::ShellExecuteA(owner, "open", file, nullptr, nullptr, SW_SHOWNORMAL);
    auto result = reinterpret_cast<std::intptr_t>(started);
    if (result > 32)
        return true;
    *failure = static_cast<int>(result);
    return false;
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
