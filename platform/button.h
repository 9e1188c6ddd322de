// CButton: a push button of a dialog.
#pragma once

#include "platform/wnd.h"

class CButton : public CWnd {};
