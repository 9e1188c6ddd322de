// The settings picture's accessible text and object on Win32, behind platform/picture_control.h:
// the text is kept with the window (GWLP_USERDATA) and freed when it goes.
#pragma once

#include "platform/win32/scoped.h"

namespace platform::picture {

// The name and the description in UTF-16 from the ANSI code page, each ending in a zero, one
// after the other; empty when they cannot be made.
Buffer<wchar_t> MakeAccessibleText(const char* name, const char* description);
// The window keeps text from now on; the text it kept before is freed.
void KeepAccessibleText(HWND window, Buffer<wchar_t> text);
// Frees the window's text, when the window goes.
void DropAccessibleText(HWND window);
// WM_GETOBJECT: the standard client object with the window's name, description and role.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam);

} // namespace platform::picture
