// One running copy per user session: a named lock, and a way to show the copy that holds it.
#pragma once

#include "platform/types.h"

namespace platform {

// A session-wide named lock, held until the object ends.
class SingleInstance {
public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another process holds the lock. When the lock cannot be made at all, the caller
    // counts as the only copy: a failure of the system must not keep the user from working.
    bool Acquire(const char* name);

private:
    void* m_handle = nullptr;
};

// Marks a top-level window so that another process can find it by the mark.
void MarkWindow(HWND window, const char* mark);
// Takes the mark off again; a window must lose it before it is destroyed.
void UnmarkWindow(HWND window, const char* mark);
// Brings the window with this mark (or the box it has open) to the front; false when none is.
bool BringMarkedWindowToFront(const char* mark);

// While it lives, every window this thread activates carries the mark until it is destroyed: a
// way to mark a window that the system makes, such as a message box, which the program never
// holds the handle of. One scope at a time; the windows marked must end within it, as a modal
// box does.
class MarkNewWindowsScope {
public:
    explicit MarkNewWindowsScope(const char* mark);
    ~MarkNewWindowsScope();
    MarkNewWindowsScope(const MarkNewWindowsScope&) = delete;
    MarkNewWindowsScope& operator=(const MarkNewWindowsScope&) = delete;

private:
    void* m_hook = nullptr;
};

} // namespace platform
