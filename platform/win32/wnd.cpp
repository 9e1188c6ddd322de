// CWnd on Win32: text, state, focus, timers and placement of one window.
#include "platform/win32/win32_api.h"

#include "platform/wnd.h"
#include "platform/win32/scoped.h"

void CWnd::GetWindowText(CString& text) const {
    int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0) {
        text = "";
        return;
    }
    platform::Buffer<char> buffer;
    if (!buffer.Resize(static_cast<std::size_t>(length) + 1)) {
        text = "";
        return;
    }
    int copied = ::GetWindowTextA(m_hWnd, buffer.Get(), length + 1);
    text = CString(buffer.Get(), copied > 0 ? static_cast<std::size_t>(copied) : 0);
}

void CWnd::SetWindowText(const char* text) {
    ::SetWindowTextA(m_hWnd, text);
}

void CWnd::ShowWindow(int command) {
    ::ShowWindow(m_hWnd, command);
}

void CWnd::EnableWindow(BOOL enable) {
    ::EnableWindow(m_hWnd, enable);
}

bool CWnd::HasFocus() const {
    HWND focus = ::GetFocus();
    return focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

void CWnd::RedrawNow() {
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

TimerId CWnd::SetTimer(TimerId id, UINT milliseconds) {
    return ::SetTimer(m_hWnd, id, milliseconds, nullptr);
}

BOOL CWnd::KillTimer(TimerId id) {
    return ::KillTimer(m_hWnd, id);
}

void CWnd::SendCloseRequest() {
    ::SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
}

BOOL CWnd::SetWindowPlacement(const PlacementRecord& placement) {
    WINDOWPLACEMENT record;
    static_assert(sizeof record == sizeof placement, "placement layouts differ");
    ::CopyMemory(&record, &placement, sizeof record);
    if (::SetWindowPlacement(m_hWnd, &record))
        return TRUE;
    // Some systems (Wine among them) refuse the call for a window of another process. The same
    // record is then applied in two steps: the normal rectangle, from work-area to screen
    // coordinates, and the show command; asked for without waiting on the window's thread where
    // the record says so (WPF_ASYNCWINDOWPLACEMENT), as SetWindowPlacement itself would.
    if (!::IsWindow(m_hWnd))
        return FALSE;
    bool async = (record.flags & WPF_ASYNCWINDOWPLACEMENT) != 0;
    RECT rect = record.rcNormalPosition;
    HMONITOR monitor = ::MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info;
    info.cbSize = sizeof info;
    if (monitor && ::GetMonitorInfoA(monitor, &info))
        ::OffsetRect(&rect, info.rcWork.left - info.rcMonitor.left,
                     info.rcWork.top - info.rcMonitor.top);
    // As SetWindowPlacement does, a rectangle wholly off every monitor goes onto the nearest
    // monitor's work area, inside it where it fits.
    if (!::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL)) {
        HMONITOR nearest = ::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
        if (nearest && ::GetMonitorInfoA(nearest, &info)) {
            const RECT& work = info.rcWork;
            LONG width = rect.right - rect.left;
            LONG height = rect.bottom - rect.top;
            LONG left = rect.left > work.right - width ? work.right - width : rect.left;
            LONG top = rect.top > work.bottom - height ? work.bottom - height : rect.top;
            left = left < work.left ? work.left : left;
            top = top < work.top ? work.top : top;
            ::SetRect(&rect, left, top, left + width, top + height);
        }
    }
    auto show = [this, async](int command) {
        if (async)
            ::ShowWindowAsync(m_hWnd, command);
        else
            ::ShowWindow(m_hWnd, command);
    };
    if (::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd))
        show(SW_RESTORE);
    BOOL moved = ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top,
                                SWP_NOZORDER | SWP_NOACTIVATE | (async ? SWP_ASYNCWINDOWPOS : 0));
    if (record.showCmd != SW_SHOWNORMAL && record.showCmd != SW_RESTORE)
        show(static_cast<int>(record.showCmd));
    return moved;
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

void CWnd::GetClientRect(CRect* rect) const {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    rect->left = client.left;
    rect->top = client.top;
    rect->right = client.right;
    rect->bottom = client.bottom;
}

void CWnd::SetIcon(HICON icon, BOOL big) {
    ::SendMessageA(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

CMenu CWnd::GetSystemMenu(BOOL revert) {
    CMenu menu;
    menu.m_hMenu = ::GetSystemMenu(m_hWnd, revert);
    return menu;
}

CWnd* CWnd::FindWindow(const char* className) {
    return FromHandle(::FindWindowA(className, nullptr));
}
