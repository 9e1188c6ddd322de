// CPaintDC on the simulated desktop: what is drawn is recorded.
#include <cstring>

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

void CPaintDC::FillSolidRect(const CRect& rect, std::uint32_t color) {
    Screen().drawing.push_back(platform::sim::Drawn{platform::sim::Drawn::kFill, rect, color, ""});
}

void CPaintDC::FrameRect(const CRect& rect, std::uint32_t color) {
    Screen().drawing.push_back(platform::sim::Drawn{platform::sim::Drawn::kFrame, rect, color, ""});
}

void CPaintDC::DrawFrame(const CRect& rect, std::uint32_t color, int width, PenStyle style) {
    Screen().drawing.push_back(
        platform::sim::Drawn{platform::sim::Drawn::kFrame, rect, color, "", width, style});
}

void CPaintDC::DrawFocusRect(const CRect& rect) {
    Screen().drawing.push_back(platform::sim::Drawn{platform::sim::Drawn::kFocus, rect, 0, ""});
}

void CPaintDC::TextInRect(const CRect& rect, const char* text, std::uint32_t color) {
    Screen().drawing.push_back(
        platform::sim::Drawn{platform::sim::Drawn::kText, rect, color, text});
}

CRect CPaintDC::TextExtent(const char* text) {
    // The dialog font's average character, 6 by 13 pixels at 100%, for every character.
    int scale = Screen().scalePercent;
    int length = static_cast<int>(std::strlen(text));
    return CRect{0, 0, length * 6 * scale / 100, 13 * scale / 100};
}
