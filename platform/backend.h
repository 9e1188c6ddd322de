// What the shared framework code asks of the backend (Win32 or simulated). Not for program logic.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform::backend {

CString ModulePath();
// The first call of each program's entry: from here on the process looks for the DLLs it loads
// (and those they load) in the system folder only, never in the program's own folder or the
// current one.
void LoadSystemDllsOnly();
// No system dialog for a drive without a medium or a file that cannot be opened.
void SetQuietErrorMode();
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style);

} // namespace platform::backend
