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

// Whether the user chose a high-contrast theme: what is drawn then uses the system's colours.
bool HighContrastOn();
// One of the system's colours (a COLOR_ index of GetSysColor) as 0x00BBGGRR.
std::uint32_t SystemColor(int index);

// The local wall-clock time, to the millisecond.
LocalTime LocalTimeNow();
std::uint32_t CurrentProcessId();
// Milliseconds since this process was created.
std::uint32_t MillisSinceProcessStart();

} // namespace platform
