// Starting programs through the shell, and the common controls of version 6, on Win32. Kept
// apart so that a program using neither imports neither shell32 nor comctl32.
#include "platform/win32/win32_api.h"

#include <shellapi.h>

#include "platform/shell_result.h"
#include "platform/shell.h"
#include "platform/win32/system_library.h"

namespace platform {

// comctl32 is not a KnownDLL: imported, it would be loaded before the program's first line, and
// the DLLs it loads (uxtheme) looked for in the program's folder first. Loaded here, after the
// entry has restricted the search, the manifest's dependency still gives version 6 from the
// side-by-side store, and what it loads comes from the system folder.
void InitCommonControls() {
    using InitFn = void(WINAPI*)();
    HMODULE comctl32 = LoadSystemLibrary(L"comctl32.dll");
    auto init = comctl32 ? reinterpret_cast<InitFn>(reinterpret_cast<void*>(
                               ::GetProcAddress(comctl32, "InitCommonControls")))
                         : nullptr;
    if (init)
        init();
}

bool ShellOpen(HWND owner, const char* file, int* result) {
    HINSTANCE started = ::ShellExecuteA(owner, "open", file, nullptr, nullptr, SW_SHOWNORMAL);
    *result = ShellResultCode(reinterpret_cast<std::uintptr_t>(started));
    return *result > kShellLastError;
}

} // namespace platform
