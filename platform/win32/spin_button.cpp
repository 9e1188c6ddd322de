// CSpinButtonCtrl on Win32.
#include "platform/win32/win32_api.h"

#include <commctrl.h>

#include "platform/spin_button.h"

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    ::SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}
