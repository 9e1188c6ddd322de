// Process-wide platform services that are not tied to one window.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

void InitCommonControls();
HICON LoadAppIcon(UINT id);
int IconWidth();
int IconHeight();
HWND DesktopWindow();
// The shell's "open" action, no parameters and no folder, shown normally. On failure, the shell's
// result (0 to 32) goes to failure.
bool ShellOpen(HWND owner, const char* file, int* failure);

} // namespace platform
