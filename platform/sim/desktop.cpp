#include "platform/sim/desktop.h"

#include <cstdio>
#include <cstdlib>

namespace platform::sim {
namespace {

Desktop* g_current = nullptr; // the desktop of the running test

} // namespace

Desktop::Desktop() {
    if (g_current) {
        std::fputs("platform::sim::Desktop: only one simulated desktop may exist at a time\n",
                   stderr);
        std::abort();
    }
    g_current = this;
}

Desktop::~Desktop() {
    g_current = nullptr;
}

Desktop& Desktop::Current() {
    if (!g_current)
        std::abort();
    return *g_current;
}

Clock& TheClock() {
    return Desktop::Current();
}

Faults& TheFaults() {
    return Desktop::Current();
}

Hive& TheHive() {
    return Desktop::Current();
}

FileSystem& TheFileSystem() {
    return Desktop::Current();
}

Screen& TheScreen() {
    return Desktop::Current();
}

Shell& TheShell() {
    return Desktop::Current();
}

Session& TheSession() {
    return Desktop::Current();
}

} // namespace platform::sim
