// CPaintDC on Win32: one BeginPaint/EndPaint pair.
#include "platform/win32/win32_api.h"

#include "platform/paint_dc.h"
#include "platform/wnd.h"

CPaintDC::CPaintDC(CWnd* window) : m_pWnd(window) {
    static_assert(sizeof m_paintStruct >= sizeof(PAINTSTRUCT), "paint record too small");
    m_hDC = ::BeginPaint(window->m_hWnd, reinterpret_cast<PAINTSTRUCT*>(m_paintStruct));
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_pWnd->m_hWnd, reinterpret_cast<PAINTSTRUCT*>(m_paintStruct));
}

void CPaintDC::EraseIconBackground() {
    ::SendMessageA(m_pWnd->m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(m_hDC), 0);
}

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
    ::DrawIcon(static_cast<HDC>(m_hDC), x, y, icon);
}
