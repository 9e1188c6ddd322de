// CComboBox on Win32: its rows and selection, by message.
#include "platform/win32/win32_api.h"

#include "platform/combo_box.h"

int CComboBox::AddString(const char* text) {
    return static_cast<int>(
        ::SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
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
