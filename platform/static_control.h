// CStatic: a static text control of a dialog.
#pragma once

#include "platform/wnd.h"

class CStatic : public CWnd {
public:
    // The height its text takes wrapped at the control's width, in its font, as it draws it; 0
    // when it has no text or no width.
    int TextHeight() const;
};
