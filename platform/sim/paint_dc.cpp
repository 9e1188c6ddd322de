// CPaintDC on the simulated desktop: what is drawn is recorded.
#include "platform/paint_dc.h"
#include "platform/sim/desktop.h"
#include "platform/wnd.h"

namespace {

platform::sim::Screen& Screen() {
    return platform::sim::TheScreen();
}

} // namespace

CPaintDC::CPaintDC(CWnd* window) : m_pWnd(window), m_hDC(window->m_hWnd) {}

CPaintDC::~CPaintDC() = default;

void CPaintDC::EraseIconBackground() {
    ++Screen().iconBackgroundErases;
}

void CPaintDC::DrawIcon(int x, int y, HICON) {
    Screen().drawnIcons.emplace_back(x, y);
}
