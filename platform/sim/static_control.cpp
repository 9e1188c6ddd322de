// CStatic on the simulated desktop: the text wrapped in the dialog font's average character, 6 by
// 13 pixels at 100%.
#include "platform/sim/desktop.h"
#include "platform/static_control.h"

int CStatic::TextHeight() const {
    const platform::sim::Screen& screen = platform::sim::TheScreen();
    const platform::sim::Control* control = platform::sim::TheScreen().ControlOf(m_hWnd);
    if (!control || control->text.empty() || control->rect.Width() <= 0)
        return 0;
    int width = static_cast<int>(control->text.size()) * 6 * screen.scalePercent / 100;
    int lines = (width + control->rect.Width() - 1) / control->rect.Width();
    return lines * 13 * screen.scalePercent / 100;
}
