// Process-wide platform services that are not tied to one window.
#pragma once

#include <cstdint>

#include "platform/local_time.h"
#include "platform/types.h"

namespace platform {

HICON LoadAppIcon(UINT id);
int IconWidth();
int IconHeight();
HWND DesktopWindow();

// The local wall-clock time, to the millisecond.
LocalTime LocalTimeNow();
std::uint32_t CurrentProcessId();
// Milliseconds since this process was created.
std::uint32_t MillisSinceProcessStart();

} // namespace platform
