// CPictureCtrl: a dialog control that shows a picture the dialog paints in its place, takes the
// keyboard focus in the tab order as a field does, and tells the accessibility API in words what
// the picture shows: a screen reader has nothing else to go by. The template names its class,
// kPictureClass, which Register() makes known before the dialog is created.
#pragma once

#include "platform/wnd.h"

constexpr const char kPictureClass[] = "KelvaraPicture";

class CPictureCtrl : public CWnd {
public:
    // False when the class could not be registered; the dialog then fails to open.
    static bool Register();
    // What the accessibility API returns as the control's name and description.
    void SetAccessibleText(const char* name, const char* description);
};
