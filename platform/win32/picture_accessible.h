// The settings picture's accessible text and object on Win32, behind platform/picture_control.h:
// the text is kept with the window (GWLP_USERDATA) and freed when it goes.
#pragma once

#include "platform/win32/win32_api.h"

namespace platform::picture {

// The accessible text, kept with the window (GWLP_USERDATA) and freed when it goes.
struct AccessibleText {
    wchar_t* name = nullptr;
    wchar_t* description = nullptr;
};

// The text in UTF-16 from the ANSI code page, on the process heap; null when it cannot be made.
wchar_t* Widen(const char* text);
void FreeAccessibleText(AccessibleText* text);
AccessibleText* TextOf(HWND window);
// WM_GETOBJECT: the standard client object with the window's name, description and role.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam);

} // namespace platform::picture
