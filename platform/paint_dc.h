// CPaintDC: BeginPaint and EndPaint around one WM_PAINT.
#pragma once

#include <cstdint>

#include "platform/wnd.h"

// How a frame's line is drawn, so that frames can be told apart without their colours.
enum class PenStyle { kSolid, kDash, kDot };

class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    // Sends the window WM_ICONERASEBKGND with this device context.
    void EraseIconBackground();
    void DrawIcon(int x, int y, HICON icon);
    // Colours are 0x00BBGGRR, as Win32's COLORREF.
    void FillSolidRect(const CRect& rect, std::uint32_t color);
    // A one-pixel outline just inside the rectangle.
    void FrameRect(const CRect& rect, std::uint32_t color);
    // A line of the given width and style just inside the rectangle.
    void DrawFrame(const CRect& rect, std::uint32_t color, int width, PenStyle style);
    // One line of text in the window's own font, centred in the rectangle, on no background.
    void TextInRect(const CRect& rect, const char* text, std::uint32_t color = 0);
    // The room one line of text takes in the window's own font, as TextInRect draws it: its
    // width and height (descenders included) as the right and bottom of a rectangle at 0,0.
    CRect TextExtent(const char* text);
    // The system's focus rectangle, as controls draw it around what has the keyboard focus.
    void DrawFocusRect(const CRect& rect);

    CWnd* m_pWnd;
    void* m_hDC = nullptr;
    unsigned char m_paintStruct[72] = {}; // room for PAINTSTRUCT on both word sizes
};
