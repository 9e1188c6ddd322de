// CComboBox: a drop-down list of a dialog.
#pragma once

#include "platform/wnd.h"

class CComboBox : public CWnd {
public:
    static constexpr int kNoSelection = -1; // CB_ERR

    int AddString(const char* text);
    int SetCurSel(int index);
    int GetCurSel() const;
    // The open list's least width in pixels, for rows longer than the closed box is wide.
    void SetDroppedWidth(int pixels);
};
