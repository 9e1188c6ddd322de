// CButton: a push button or check box of a dialog.
#pragma once

#include "platform/wnd.h"

class CButton : public CWnd {
public:
    static constexpr int kUnchecked = 0; // BST_UNCHECKED
    static constexpr int kChecked = 1;   // BST_CHECKED

    int GetCheck() const;
    void SetCheck(int state);
    // The administrator's shield beside a push button's text: the action asks for elevation.
    void SetShield(bool shown);
};
