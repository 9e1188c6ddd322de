// CStatic: a static text control of a dialog.
#pragma once

#include "platform/wnd.h"

class CStatic : public CWnd {};
