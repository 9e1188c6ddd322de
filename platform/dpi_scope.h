// Window coordinates in 96-DPI logical pixels for the lifetime of the object.
#pragma once

namespace platform {

// While it exists, the calling thread reads and sets window positions as a program that knows
// nothing of display scaling would: in pixels of a 96-DPI display, scaled by the system. Where the
// system has no such per-thread setting, nothing changes (and nothing is scaled there anyway).
class DpiUnawareScope {
public:
    DpiUnawareScope();
    ~DpiUnawareScope();
    DpiUnawareScope(const DpiUnawareScope&) = delete;
    DpiUnawareScope& operator=(const DpiUnawareScope&) = delete;

private:
    void* m_previous = nullptr;
};

} // namespace platform
