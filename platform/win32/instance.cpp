// One running copy per user session on Win32: a mutex in the session's namespace, and a window
// property by which the copy that holds it is found.
#include "platform/win32/win32_api.h"

#include "platform/instance.h"
#include "platform/win32/scoped.h"

namespace platform {

SingleInstance::~SingleInstance() {
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
}

bool SingleInstance::Acquire(const char* name) {
    win32::ScopedHandle mutex(::CreateMutexA(nullptr, FALSE, name));
    DWORD error = ::GetLastError();
    if (!mutex.IsOpen())
        return error != ERROR_ACCESS_DENIED; // held by another copy that we may not open
    if (error == ERROR_ALREADY_EXISTS)
        return false;
    m_handle = mutex.Release();
    return true;
}

void MarkWindow(HWND window, const char* mark) {
    ::SetPropA(window, mark, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
}

void UnmarkWindow(HWND window, const char* mark) {
    ::RemovePropA(window, mark);
}

namespace {

// The mark of the scope that runs now. A hook procedure is handed no data of its own, and the
// hook is the thread's: the program marks from its one thread.
const char* g_newWindowMark = nullptr;

LRESULT CALLBACK MarkActivatedWindows(int code, WPARAM wParam, LPARAM lParam) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && g_newWindowMark)
        MarkWindow(window, g_newWindowMark);
    else if (code == HCBT_DESTROYWND && g_newWindowMark)
        UnmarkWindow(window, g_newWindowMark); // the system would leave the property behind
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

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

MarkNewWindowsScope::MarkNewWindowsScope(const char* mark) {
    g_newWindowMark = mark;
    // Activation, not creation: the system makes hidden top-level windows of its own (for the
    // input method) that a second copy must not bring up; a box is activated when it shows.
    m_hook = ::SetWindowsHookExA(WH_CBT, MarkActivatedWindows, nullptr, ::GetCurrentThreadId());
}

MarkNewWindowsScope::~MarkNewWindowsScope() {
    if (m_hook)
        ::UnhookWindowsHookEx(static_cast<HHOOK>(m_hook));
    g_newWindowMark = nullptr;
}

} // namespace platform
