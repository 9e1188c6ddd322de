// CMenu on Win32.
#include "platform/win32/win32_api.h"

#include "platform/menu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text) {
    return ::AppendMenuA(static_cast<HMENU>(m_hMenu), flags, id, text);
}
