// One running copy per user session on the simulated desktop: locks by name, the marked windows
// of other copies, and the boxes shown while a mark is set.
#include "platform/instance.h"
#include "platform/sim/desktop.h"

namespace platform {

SingleInstance::~SingleInstance() {
    if (m_handle)
        platform::sim::TheSession().heldLocks.erase(*static_cast<std::string*>(m_handle));
    delete static_cast<std::string*>(m_handle);
}

bool SingleInstance::Acquire(const char* name) {
    platform::sim::Session& session = platform::sim::TheSession();
    session.lockRequests.push_back(name);
    if (session.heldLocks.count(name))
        return false;
    session.heldLocks.insert(name);
    m_handle = new std::string(name);
    return true;
}

void MarkWindow(HWND window, const char* mark) {
    if (platform::sim::DialogRecord* dialog = platform::sim::TheScreen().DialogOf(window))
        dialog->mark = mark;
}

void UnmarkWindow(HWND window, const char* mark) {
    platform::sim::DialogRecord* dialog = platform::sim::TheScreen().DialogOf(window);
    if (dialog && dialog->mark == mark)
        dialog->mark.clear();
}

bool BringMarkedWindowToFront(const char* mark) {
    platform::sim::Screen& screen = platform::sim::TheScreen();
    platform::sim::Millis now = platform::sim::TheClock().Now();
    for (platform::sim::ForeignWindow& window : screen.Windows()) {
        if (window.mark == mark && window.created <= now && now < window.destroyed) {
            screen.broughtToFront.push_back(window.handle);
            return true;
        }
    }
    for (const platform::sim::MessageBoxShown& box : screen.messageBoxes) {
        if (box.showing && box.mark == mark) {
            screen.broughtToFront.push_back(box.handle);
            return true;
        }
    }
    return false;
}

// The scope holds the screen it marks on, in the place the Win32 scope holds its hook.
MarkNewWindowsScope::MarkNewWindowsScope(const char* mark) : m_hook(&platform::sim::TheScreen()) {
    platform::sim::TheScreen().newWindowMark = mark;
}

MarkNewWindowsScope::~MarkNewWindowsScope() {
    static_cast<platform::sim::Screen*>(m_hook)->newWindowMark.clear();
}

} // namespace platform
