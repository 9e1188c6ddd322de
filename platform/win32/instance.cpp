// One running copy per user session on Win32: a mutex in the session's namespace, and a window
// property by which the copy that holds it is found.
#include "platform/win32/win32_api.h"

#include "platform/instance.h"

namespace platform {

SingleInstance::~SingleInstance() {
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
}

bool SingleInstance::Acquire(const char* name) {
    HANDLE mutex = ::CreateMutexA(nullptr, FALSE, name);
    DWORD error = ::GetLastError();
    if (!mutex)
        return error != ERROR_ACCESS_DENIED; // held by another copy that we may not open
    if (error == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return false;
    }
    m_handle = mutex;
    return true;
}

void MarkWindow(HWND window, const char* mark) {
    ::SetPropA(window, mark, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
}

void UnmarkWindow(HWND window, const char* mark) {
    ::RemovePropA(window, mark);
}

namespace {

struct Search {
    const char* mark;
    HWND found;
};

BOOL CALLBACK FindMarked(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (!::GetPropA(window, search->mark))
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

bool BringMarkedWindowToFront(const char* mark) {
    Search search{mark, nullptr};
    ::EnumWindows(FindMarked, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return false;
    // While the marked window shows a box of its own (About, a message), the box takes the front.
    HWND front = ::GetLastActivePopup(search.found);
    if (::IsIconic(search.found))
        ::ShowWindow(search.found, SW_RESTORE);
    return ::SetForegroundWindow(front ? front : search.found) != FALSE;
}

} // namespace platform
