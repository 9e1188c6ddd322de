// CStatic on Win32: the text measured as the control draws it.
#include "platform/win32/win32_api.h"

#include "platform/static_control.h"

namespace {

// A device context of the window, released when it goes.
class WindowDc {
public:
    explicit WindowDc(HWND window) : m_hWnd(window), m_hDC(::GetDC(window)) {}
    ~WindowDc() {
        if (m_hDC)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

} // namespace

int CStatic::TextHeight() const {
    CString text;
    GetWindowText(text);
    RECT client{};
    if (text.IsEmpty() || !::GetClientRect(m_hWnd, &client) || client.right <= 0)
        return 0;
    WindowDc dc(m_hWnd);
    if (!dc.Get())
        return 0;
    auto font = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? ::SelectObject(dc.Get(), font) : nullptr;
    RECT area{0, 0, client.right, 0};
    ::DrawTextA(dc.Get(), text, -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (previous)
        ::SelectObject(dc.Get(), previous);
    return area.bottom;
}
