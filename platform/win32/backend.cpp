// What the shared framework asks of Win32: the module path, where DLLs come from, the error mode,
// message boxes.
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

void LoadSystemDllsOnly() {
    // Looked up, not imported: a Windows 7 without update KB2533623 lacks it, and the program
    // must still start there; it then at least leaves the current folder out of the search.
    using SetDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
    auto setDirectories = kernel32 ? reinterpret_cast<SetDirectoriesFn>(reinterpret_cast<void*>(
                                         ::GetProcAddress(kernel32, "SetDefaultDllDirectories")))
                                   : nullptr;
    if (!setDirectories || !setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        ::SetDllDirectoryW(L"");
}

void SetQuietErrorMode() {
    ::SetErrorMode(::SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    return ::MessageBoxA(owner, text, caption, style);
}

} // namespace platform::backend
