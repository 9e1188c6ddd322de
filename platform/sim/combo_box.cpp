// CComboBox on the simulated desktop: the rows and selection of a dialog's control.
#include "platform/combo_box.h"
#include "platform/sim/desktop.h"

namespace {

platform::sim::Screen& Screen() {
    return platform::sim::TheScreen();
}

} // namespace

int CComboBox::AddString(const char* text) {
    platform::sim::Control* control = Screen().ControlOf(m_hWnd);
    if (!control)
        return kNoSelection;
    control->items.emplace_back(text);
    return static_cast<int>(control->items.size()) - 1;
}

void CComboBox::ResetContent() {
    if (platform::sim::Control* control = Screen().ControlOf(m_hWnd)) {
        control->items.clear();
        control->selection = kNoSelection;
    }
}

int CComboBox::SetCurSel(int index) {
    platform::sim::Control* control = Screen().ControlOf(m_hWnd);
    if (!control)
        return kNoSelection;
    bool valid = index >= 0 && index < static_cast<int>(control->items.size());
    control->selection = valid ? index : kNoSelection;
    return valid ? index : kNoSelection;
}

int CComboBox::GetCurSel() const {
    platform::sim::Control* control = Screen().ControlOf(m_hWnd);
    return control ? control->selection : kNoSelection;
}

void CComboBox::SetDroppedWidth(int pixels) {
    if (platform::sim::Control* control = Screen().ControlOf(m_hWnd))
        control->droppedWidth = pixels;
}

void CComboBox::SetHoverText(const char* text) {
    if (platform::sim::Control* control = Screen().ControlOf(m_hWnd))
        control->hoverText = text;
}
