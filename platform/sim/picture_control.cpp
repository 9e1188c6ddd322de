// CPictureCtrl on the simulated desktop: the accessible text is kept on the control, where a test
// reads what a screen reader would be told.
#include "platform/picture_control.h"
#include "platform/sim/desktop.h"

bool CPictureCtrl::Register() {
    return true;
}

void CPictureCtrl::SetAccessibleText(const char* name, const char* description) {
    if (platform::sim::Control* control = platform::sim::TheScreen().ControlOf(m_hWnd)) {
        control->accName = name;
        control->accDescription = description;
        control->text = name; // the Win32 control keeps its name as its window text
    }
}
