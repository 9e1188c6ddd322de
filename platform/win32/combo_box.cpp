// CComboBox on Win32: its rows and selection, by message.
#include "platform/win32/win32_api.h"

#include <commctrl.h>

#include "platform/combo_box.h"

int CComboBox::AddString(const char* text) {
    return static_cast<int>(
        ::SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CComboBox::ResetContent() {
    ::SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
}

int CComboBox::SetCurSel(int index) {
    return static_cast<int>(::SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0));
}

int CComboBox::GetCurSel() const {
    return static_cast<int>(::SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0));
}

void CComboBox::SetDroppedWidth(int pixels) {
    ::SendMessageA(m_hWnd, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(pixels), 0);
}

void CComboBox::SetHoverText(const char* text) {
    // The tip lists the box as a tool of the dialog and watches the mouse over the box itself.
    HWND dialog = ::GetParent(m_hWnd);
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    tool.lpszText = const_cast<char*>(text);
    if (m_hTip) {
        ::SendMessageA(m_hTip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
        return;
    }
    // Owned by the dialog, which destroys it when it goes.
    m_hTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    if (!m_hTip)
        return;
    ::SendMessageA(m_hTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    // A long path wraps at the work area's width rather than running off the screen.
    RECT work = {};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    ::SendMessageA(m_hTip, TTM_SETMAXTIPWIDTH, 0, work.right - work.left);
}
