// Modal dialogs on Win32: one dialog procedure turns messages into calls of the virtual handlers.
#include "platform/win32/win32_api.h"

#include "platform/dialog.h"

namespace {

// The start of a span of this length centred on [low, high), moved as little as needed to lie
// within [workLow, workHigh); a span longer than the work area keeps its start on it.
int CentredWithin(int low, int high, int length, int workLow, int workHigh) {
    int start = low + (high - low - length) / 2;
    if (start + length > workHigh)
        start = workHigh - length;
    if (start < workLow)
        start = workLow;
    return start;
}

// Centres a dialog over its owner, or on the work area when it has none; either way it is kept
// inside the work area of the owner's monitor, so that a box opened over a window at a screen
// edge is seen whole.
void CentreWindow(HWND window, HWND owner) {
    bool overOwner = owner && ::IsWindowVisible(owner) && !::IsIconic(owner);
    MONITORINFO info;
    info.cbSize = sizeof info;
    HMONITOR monitor = overOwner ? ::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                 : ::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
    if (!monitor || !::GetMonitorInfoA(monitor, &info))
        return;
    RECT work = info.rcWork;
    RECT area = work;
    if (overOwner)
        ::GetWindowRect(owner, &area);
    RECT rect;
    ::GetWindowRect(window, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    int x = CentredWithin(area.left, area.right, width, work.left, work.right);
    int y = CentredWithin(area.top, area.bottom, height, work.top, work.bottom);
    ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

static_assert(BN_CLICKED == kBnClicked && CBN_SELCHANGE == kCbnSelChange && EN_CHANGE == kEnChange,
              "notify codes differ");

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(window, DWLP_USER));
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        dialog->m_hWnd = window;
        BOOL focusDefault = dialog->OnInitDialog();
        dialog->TakeDefaultRequest();
        CentreWindow(window, ::GetWindow(window, GW_OWNER));
        return focusDefault;
    }
    if (!dialog)
        return FALSE;

    INT_PTR result = TRUE;
    switch (message) {
    case WM_COMMAND: {
        UINT id = LOWORD(wParam);
        UINT code = HIWORD(wParam);
        if (id == IDOK && code <= 1) // a button, a key or an accelerator
            dialog->OnOK();
        else if (id == IDCANCEL && code <= 1)
            dialog->OnCancel();
        else
            dialog->OnCommand(id, code); // BN_CLICKED and CBN_SELCHANGE keep their values
        break;
    }
    case WM_TIMER:
        dialog->OnTimer(static_cast<TimerId>(wParam));
        break;
    case WM_SYSCOMMAND:
        dialog->OnSysCommand(static_cast<UINT>(wParam), static_cast<long>(lParam));
        break;
    case WM_PAINT:
        dialog->OnPaint();
        break;
    case WM_SETFOCUS:
        // The default processing passes the focus on to a control; a dialog that keeps its own
        // focus takes it instead.
        return dialog->KeepsOwnFocus() ? TRUE : FALSE;
    case WM_DESTROY:
        dialog->OnDestroy();
        return FALSE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        dialog->OnSysColorChange();
        break;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<INT_PTR>(dialog->OnQueryDragIcon());
        break;
    default:
        return FALSE;
    }
    return dialog->TakeDefaultRequest() ? FALSE : result;
}

} // namespace

int CDialog::DoModal() {
    HWND owner = ModalOwner();
    INT_PTR result = ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nTemplateId),
                                       owner, DialogProc, reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
    return static_cast<int>(result);
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

void CDialog::FocusDialogItself() {
    m_bOwnFocus = true;
    ::SetFocus(m_hWnd);
}

HWND CDialog::GetDlgItem(int id) const {
    return ::GetDlgItem(m_hWnd, id);
}

CRect CDialog::GetItemRect(int id) const {
    RECT rect{};
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (item && ::GetWindowRect(item, &rect))
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    return CRect{rect.left, rect.top, rect.right, rect.bottom};
}

void CDialog::MoveItem(int id, const CRect& rect) {
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (!item)
        return;
    // A move that keeps the size leaves it alone: a drop-down list's window is as tall as its
    // open list, of which GetItemRect gives only the closed box.
    CRect now = GetItemRect(id);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (now.Width() == rect.Width() && now.Height() == rect.Height())
        flags |= SWP_NOSIZE;
    ::SetWindowPos(item, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

CRect CDialog::MapDialogRect(const CRect& units) const {
    RECT rect{units.left, units.top, units.right, units.bottom};
    ::MapDialogRect(m_hWnd, &rect);
    return CRect{rect.left, rect.top, rect.right, rect.bottom};
}

CRect CDialog::WorkArea() const {
    MONITORINFO info;
    info.cbSize = sizeof info;
    HMONITOR monitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST);
    if (!monitor || !::GetMonitorInfoA(monitor, &info))
        return CRect{};
    return CRect{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

CRect CDialog::FrameSize() const {
    RECT window{};
    RECT client{};
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    return CRect{0, 0, (window.right - window.left) - client.right,
                 (window.bottom - window.top) - client.bottom};
}

void CDialog::FitClientSize(int width, int height) {
    CRect frame = FrameSize();
    CRect work = WorkArea();
    RECT now{};
    ::GetWindowRect(m_hWnd, &now);
    int outerWidth = width + frame.right;
    int outerHeight = height + frame.bottom;
    int x = CentredWithin(now.left, now.left + outerWidth, outerWidth, work.left, work.right);
    int y = CentredWithin(now.top, now.top + outerHeight, outerHeight, work.top, work.bottom);
    ::SetWindowPos(m_hWnd, nullptr, x, y, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialog::GotoDlgCtrl(int id) {
    if (HWND item = ::GetDlgItem(m_hWnd, id))
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
}
