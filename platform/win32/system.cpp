// Process-wide services on Win32: the application icon and its size, the desktop window, the
// process's id and age, the local time.
#include "platform/win32/win32_api.h"

#include "platform/system.h"

namespace platform {

HICON LoadAppIcon(UINT id) {
    return ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

int IconWidth() {
    return ::GetSystemMetrics(SM_CXICON);
}

int IconHeight() {
    return ::GetSystemMetrics(SM_CYICON);
}

HWND DesktopWindow() {
    return ::GetDesktopWindow();
}

LocalTime LocalTimeNow() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return LocalTime{now.wYear,   now.wMonth,  now.wDay,         now.wHour,
                     now.wMinute, now.wSecond, now.wMilliseconds};
}

std::uint32_t CurrentProcessId() {
    return ::GetCurrentProcessId();
}

std::uint64_t MillisSinceProcessStart() {
    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& time) {
        return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    std::uint64_t start = ticks(created);
    std::uint64_t current = ticks(now);
    return current > start ? (current - start) / 10000 : 0; // 100-ns units
}

} // namespace platform
