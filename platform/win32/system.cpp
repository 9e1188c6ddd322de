// Process-wide services on Win32: the application icon and its size, the desktop window.
#include "platform/win32/win32_api.h"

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
