// One running copy per user session on the simulated desktop: locks by name, the marked windows
// of other copies, and the boxes shown while a mark is set.
#include "platform/instance.h"
#include "platform/sim/desktop.h"

namespace platform {

SingleInstance::~SingleInstance() {
    if (m_handle)
        sim::Desktop::Current().heldLocks.erase(*static_cast<std::string*>(m_handle));
    delete static_cast<std::string*>(m_handle);
}

bool SingleInstance::Acquire(const char* name) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.lockRequests.push_back(name);
    if (desktop.heldLocks.count(name))
        return false;
    desktop.heldLocks.insert(name);
    m_handle = new std::string(name);
    return true;
}

void MarkWindow(HWND window, const char* mark) {
    if (sim::DialogRecord* dialog = sim::Desktop::Current().DialogOf(window))
        dialog->mark = mark;
}

void UnmarkWindow(HWND window, const char* mark) {
    sim::DialogRecord* dialog = sim::Desktop::Current().DialogOf(window);
    if (dialog && dialog->mark == mark)
        dialog->mark.clear();
}

bool BringMarkedWindowToFront(const char* mark) {
    sim::Desktop& desktop = sim::Desktop::Current();
    for (sim::ForeignWindow& window : desktop.Windows()) {
        if (window.mark == mark && window.created <= desktop.Now() &&
            desktop.Now() < window.destroyed) {
            desktop.broughtToFront.push_back(window.handle);
            return true;
        }
    }
    for (const sim::MessageBoxShown& box : desktop.messageBoxes) {
        if (box.showing && box.mark == mark) {
            desktop.broughtToFront.push_back(box.handle);
            return true;
        }
    }
    return false;
}

// The scope holds the screen it marks on, in the place the Win32 scope holds its hook.
MarkNewWindowsScope::MarkNewWindowsScope(const char* mark) : m_hook(&sim::TheScreen()) {
    sim::TheScreen().newWindowMark = mark;
}

MarkNewWindowsScope::~MarkNewWindowsScope() {
    static_cast<sim::Screen*>(m_hook)->newWindowMark.clear();
}

} // namespace platform
