// One running copy per user session on the simulated desktop: locks by name, the marked windows
// of other copies, and the boxes shown while a mark is set.
#include "platform/instance.h"
#include "platform/sim/desktop.h"

#include <cstdint>
#include <string>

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

// Any top-level window takes a mark, the program's own dialog as well as another's window.
void MarkWindow(HWND window, const char* mark) {
    platform::sim::Screen& screen = platform::sim::TheScreen();
    if (platform::sim::DialogRecord* dialog = screen.DialogOf(window))
        dialog->mark = mark;
    else if (platform::sim::ForeignWindow* other = screen.Window(window))
        other->mark = mark;
}

void UnmarkWindow(HWND window, const char* mark) {
    platform::sim::Screen& screen = platform::sim::TheScreen();
    platform::sim::DialogRecord* dialog = screen.DialogOf(window);
    platform::sim::ForeignWindow* other = screen.Window(window);
    if (dialog && dialog->mark == mark)
        dialog->mark.clear();
    else if (other && other->mark == mark)
        other->mark.clear();
}

namespace {

// Win32 reports a window shown by any of these commands as minimised.
bool Minimised(std::uint32_t shownWith) {
    return shownWith == 2 || shownWith == 6 || shownWith == 7 || shownWith == 11;
}

} // namespace

bool BringMarkedWindowToFront(const char* mark) {
    platform::sim::Screen& screen = platform::sim::TheScreen();
    platform::sim::Millis now = platform::sim::TheClock().Now();
    for (platform::sim::ForeignWindow& window : screen.Windows()) {
        if (window.mark == mark && window.created <= now && now < window.destroyed) {
            if (Minimised(window.current.showCmd))
                window.current.showCmd = 9; // SW_RESTORE: a minimised copy comes back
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
