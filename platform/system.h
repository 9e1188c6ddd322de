// Process-wide platform services that are not tied to one window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"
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

// This computer's name (its NetBIOS name, as COMPUTERNAME holds it); empty when the system tells
// none.
CString ComputerName();

// The local wall-clock time, to the millisecond.
LocalTime LocalTimeNow();
std::uint32_t CurrentProcessId();
// Milliseconds since this process was created.
std::uint32_t MillisSinceProcessStart();

// Fills bytes from the system's random number generator, fit for names that nobody may guess;
// false when the system could not.
bool SystemRandom(void* bytes, std::size_t size);

} // namespace platform
