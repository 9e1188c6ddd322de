// CEdit: an edit box of a dialog; its text is the window text.
#pragma once

#include "platform/wnd.h"

class CEdit : public CWnd {};
