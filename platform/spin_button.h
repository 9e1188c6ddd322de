// CSpinButtonCtrl: an up-down control that steps the number in its buddy edit box.
#pragma once

#include "platform/wnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange32(int lower, int upper);
};
