// CButton on the simulated desktop: a check box's state and a push button's shield.
#include "platform/button.h"
#include "platform/sim/desktop.h"

int CButton::GetCheck() const {
    platform::sim::Control* control = platform::sim::TheScreen().ControlOf(m_hWnd);
    return control && control->checked ? kChecked : kUnchecked;
}

void CButton::SetCheck(int state) {
    if (platform::sim::Control* control = platform::sim::TheScreen().ControlOf(m_hWnd))
        control->checked = state == kChecked;
}

void CButton::SetShield(bool shown) {
    if (platform::sim::Control* control = platform::sim::TheScreen().ControlOf(m_hWnd))
        control->shield = shown;
}
