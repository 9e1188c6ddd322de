// CPaintDC: BeginPaint and EndPaint around one WM_PAINT.
#pragma once

#include "platform/wnd.h"

class CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    // Sends the window WM_ICONERASEBKGND with this device context.
    void EraseIconBackground();
    void DrawIcon(int x, int y, HICON icon);

    CWnd* m_pWnd;
    void* m_hDC = nullptr;
    unsigned char m_paintStruct[72] = {}; // room for PAINTSTRUCT on both word sizes
};
