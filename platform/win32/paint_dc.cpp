// CPaintDC on Win32: one BeginPaint/EndPaint pair.
#include "platform/win32/win32_api.h"

#include <cstring>

#include "platform/paint_dc.h"
#include "platform/win32/scoped.h"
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

void CPaintDC::FillSolidRect(const CRect& rect, std::uint32_t color) {
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    platform::win32::ScopedGdiObject brush(::CreateSolidBrush(color));
    if (!brush.IsOpen())
        return;
    ::FillRect(static_cast<HDC>(m_hDC), &area, static_cast<HBRUSH>(brush.Get()));
}

void CPaintDC::FrameRect(const CRect& rect, std::uint32_t color) {
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    platform::win32::ScopedGdiObject brush(::CreateSolidBrush(color));
    if (!brush.IsOpen())
        return;
    ::FrameRect(static_cast<HDC>(m_hDC), &area, static_cast<HBRUSH>(brush.Get()));
}

void CPaintDC::DrawFrame(const CRect& rect, std::uint32_t color, int width, PenStyle style) {
    HDC dc = static_cast<HDC>(m_hDC);
    // A styled pen is one pixel wide: a wider frame is drawn as lines side by side.
    int penStyle = style == PenStyle::kDash ? PS_DASH : style == PenStyle::kDot ? PS_DOT : PS_SOLID;
    platform::win32::ScopedGdiObject pen(::CreatePen(penStyle, 1, color));
    if (!pen.IsOpen())
        return;
    HGDIOBJ oldPen = ::SelectObject(dc, pen.Get());
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    int oldMode = ::SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < width; ++i)
        ::Rectangle(dc, rect.left + i, rect.top + i, rect.right - i, rect.bottom - i);
    ::SetBkMode(dc, oldMode);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen); // before the pen is deleted, at the end of the scope
}

void CPaintDC::DrawFocusRect(const CRect& rect) {
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    ::DrawFocusRect(static_cast<HDC>(m_hDC), &area);
}

void CPaintDC::TextInRect(const CRect& rect, const char* text, std::uint32_t color) {
    HDC dc = static_cast<HDC>(m_hDC);
    RECT area{rect.left, rect.top, rect.right, rect.bottom};
    auto font = reinterpret_cast<HFONT>(::SendMessageA(m_pWnd->m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    int mode = ::SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = ::SetTextColor(dc, color);
    ::DrawTextA(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SetTextColor(dc, oldColor);
    ::SetBkMode(dc, mode);
    if (previous)
        ::SelectObject(dc, previous);
}

CRect CPaintDC::TextExtent(const char* text) {
    HDC dc = static_cast<HDC>(m_hDC);
    auto font = reinterpret_cast<HFONT>(::SendMessageA(m_pWnd->m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    SIZE size{0, 0};
    // The font's whole height, ascent and descent, whatever letters the text has.
    TEXTMETRICA metrics{};
    bool measured = ::GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size) &&
                    ::GetTextMetricsA(dc, &metrics);
    if (previous)
        ::SelectObject(dc, previous);
    if (!measured)
        return CRect{};
    int height = metrics.tmHeight > size.cy ? metrics.tmHeight : size.cy;
    return CRect{0, 0, size.cx, height};
}
