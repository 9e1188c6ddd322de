// A DLL of Windows' own, loaded at run time from the system folder only: never from the
// program's folder, which the portable zip leaves writable by whoever unpacked it, nor from the
// current folder.
#pragma once

#include "platform/win32/win32_api.h"

namespace platform {

// name: a file name alone ("oleacc.dll"). Null when the system folder has no such DLL.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a library loaded at run time, as the pointer type Fn; null when the library is
// null or has no function of that name.
template <typename Fn> Fn LibraryFunction(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace platform
