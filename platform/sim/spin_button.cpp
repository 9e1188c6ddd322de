// CSpinButtonCtrl on the simulated desktop: the range its arrows keep to.
#include "platform/sim/desktop.h"
#include "platform/spin_button.h"

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (platform::sim::Control* control = platform::sim::TheScreen().ControlOf(m_hWnd)) {
        control->rangeLow = lower;
        control->rangeHigh = upper;
    }
}
