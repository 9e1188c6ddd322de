// Process-wide services on Win32: the application icon and its size, the desktop window, the
// process's id and age, the computer's name, the local time.
#include "platform/win32/win32_api.h"

#include "platform/system.h"

#include <ntsecapi.h> // RtlGenRandom, advapi32's SystemFunction036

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

bool HighContrastOn() {
    HIGHCONTRASTA contrast{};
    contrast.cbSize = sizeof contrast;
    return ::SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

std::uint32_t SystemColor(int index) {
    return ::GetSysColor(index);
}

CString ComputerName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = sizeof name;
    if (!::GetComputerNameA(name, &length))
        return CString();
    return CString(name, length);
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

std::uint32_t MillisSinceProcessStart() {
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
    // 100-ns units; through a double, which i686 divides without a library routine.
    return current > start ? static_cast<std::uint32_t>(static_cast<double>(current - start) / 1e4)
                           : 0;
}

bool SystemRandom(void* bytes, std::size_t size) {
    auto* next = static_cast<unsigned char*>(bytes);
    while (size > 0) {
        ULONG chunk = size > 0x10000 ? 0x10000 : static_cast<ULONG>(size);
        if (!RtlGenRandom(next, chunk))
            return false;
        next += chunk;
        size -= chunk;
    }
    return true;
}

} // namespace platform
