// Starting programs through the shell, and the common controls of version 6, on Win32. Kept
// apart so that a program using neither imports neither shell32 nor comctl32.
#include "platform/win32/win32_api.h"

#include <commctrl.h>
#include <shellapi.h>

#include "platform/shell_result.h"
#include "platform/shell.h"

namespace platform {

void InitCommonControls() {
    ::InitCommonControls();
}

bool ShellOpen(HWND owner, const char* file, int* result) {
    HINSTANCE started = ::ShellExecuteA(owner, "open", file, nullptr, nullptr, SW_SHOWNORMAL);
    *result = ShellResultCode(reinterpret_cast<std::uintptr_t>(started));
    return *result > kShellLastError;
}

} // namespace platform
