// Process-wide services of the simulated desktop: the application icon and its size, the
// process's id and age (the virtual clock), the local time.
#include "platform/sim/desktop.h"
#include "platform/system.h"

#include <cstring>

namespace {

HICON FakeIcon(UINT id) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0x7000 + id));
}

} // namespace

namespace platform {

HICON LoadAppIcon(UINT id) {
    return FakeIcon(id);
}

int IconWidth() {
    return platform::sim::TheScreen().iconWidth;
}

int IconHeight() {
    return platform::sim::TheScreen().iconHeight;
}

bool HighContrastOn() {
    return platform::sim::TheScreen().highContrast;
}

std::uint32_t SystemColor(int index) {
    const auto& colors = platform::sim::TheScreen().systemColors;
    auto found = colors.find(index);
    return found == colors.end() ? 0 : found->second;
}

HWND DesktopWindow() {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10));
}

LocalTime LocalTimeNow() {
    // The session's start time plus the virtual clock; within a day, as the tests' runs are.
    const int* start = platform::sim::TheSession().startTime;
    long long millis =
        platform::sim::TheClock().Now() + ((start[3] * 60LL + start[4]) * 60 + start[5]) * 1000;
    return LocalTime{start[0],
                     start[1],
                     start[2],
                     static_cast<int>(millis / 3600000 % 24),
                     static_cast<int>(millis / 60000 % 60),
                     static_cast<int>(millis / 1000 % 60),
                     static_cast<int>(millis % 1000)};
}

std::uint32_t CurrentProcessId() {
    return platform::sim::TheSession().processId;
}

std::uint32_t MillisSinceProcessStart() {
    return static_cast<std::uint32_t>(platform::sim::TheClock().Now());
}

} // namespace platform
