// Starting a program through the shell, and the common controls the dialogs are drawn with. Apart
// from the other system services so that a program using neither links neither library.
#pragma once

#include "platform/types.h"

namespace platform {

void InitCommonControls();
// The shell's "open" action, no parameters and no folder, shown normally. True when it started
// the file; the shell's result (0 to 32 on failure, above 32 on success) goes to result.
bool ShellOpen(HWND owner, const char* file, int* result);

} // namespace platform
