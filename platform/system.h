// Process-wide platform services that are not tied to one window.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

HICON LoadAppIcon(UINT id);
int IconWidth();
int IconHeight();
HWND DesktopWindow();

} // namespace platform
