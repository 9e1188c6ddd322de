// Process-wide services of the simulated desktop: the application icon and its size, the
// process's id and age (the virtual clock), the computer's name, the local time.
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

CString ComputerName() {
    return platform::sim::TheSession().computerName.c_str();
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

bool SystemRandom(void* bytes, std::size_t size) {
    platform::sim::Session& session = platform::sim::TheSession();
    if (session.randomFails)
        return false;
    auto* next = static_cast<std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        if (!session.randomBytes.empty()) {
            next[i] = session.randomBytes.front();
            session.randomBytes.erase(session.randomBytes.begin());
            continue;
        }
        // splitmix64: a fixed sequence, the same in every test
        std::uint64_t z = (session.randomState += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        next[i] = static_cast<std::uint8_t>(z ^ (z >> 31));
    }
    return true;
}

} // namespace platform
