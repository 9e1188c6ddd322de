// The benchmark's one clock: GetSystemTimePreciseAsFileTime, the clock with which the stand-in
// Pro Tools stamps its own start (its start log), so that a time taken by the runner and a
// stamp written by the stand-in can be subtracted.
#pragma once

#include <windows.h>

namespace bench {

using Ticks = unsigned long long; // 100 ns units since 1601

constexpr Ticks kTicksPerMs = 10000;
constexpr Ticks kTicksPerSecond = 10000000;

inline Ticks TicksOf(const FILETIME& ft) {
    return (static_cast<Ticks>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

inline Ticks Now() {
    FILETIME ft;
    GetSystemTimePreciseAsFileTime(&ft);
    return TicksOf(ft);
}

inline double MsBetween(Ticks from, Ticks to) {
    return (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(kTicksPerMs);
}

} // namespace bench
