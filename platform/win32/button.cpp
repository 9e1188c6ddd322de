// CButton on Win32: check state and shield, by message.
#include "platform/win32/win32_api.h"

#include <commctrl.h>

#include "platform/button.h"

static_assert(BST_UNCHECKED == CButton::kUnchecked && BST_CHECKED == CButton::kChecked,
              "check states differ");

int CButton::GetCheck() const {
    return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
}

void CButton::SetCheck(int state) {
    ::SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

void CButton::SetShield(bool shown) {
    ::SendMessageA(m_hWnd, BCM_SETSHIELD, 0, shown ? TRUE : FALSE);
}
