// CComboBox: a drop-down list of a dialog.
#pragma once

#include "platform/wnd.h"

class CComboBox : public CWnd {
public:
    static constexpr int kNoSelection = -1; // CB_ERR

    int AddString(const char* text);
    // Removes every row, and the selection with them.
    void ResetContent();
    int SetCurSel(int index);
    int GetCurSel() const;
    // The open list's least width in pixels, for rows longer than the closed box is wide.
    void SetDroppedWidth(int pixels);
    // The text shown while the mouse rests on the box (its tooltip), for a row shortened to fit
    // it; each call replaces the last. The tip window belongs to the dialog and goes with it.
    void SetHoverText(const char* text);

private:
    // The Win32 backend's tip window; the simulated desktop keeps the text on its control.
    [[maybe_unused]] HWND m_hTip = nullptr;
};
