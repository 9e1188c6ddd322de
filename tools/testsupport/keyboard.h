// Keys as a keyboard types them, and commands as a button click sends them.
#pragma once

#include <windows.h>

namespace testsupport {

// Brings `window` to the foreground and types one key into the input queue (key down, key
// up) with SendInput. The key goes wherever the system sends typed keys: to the focused
// window of the foreground thread, or nowhere useful when nothing has the focus. That is the
// point: a posted WM_KEYDOWN would reach the dialog whatever its focus. False when the
// window did not come to the foreground or the input was refused.
bool TypeKey(HWND window, WORD virtualKey);
// Alt+letter as a user presses a mnemonic (Alt down, the letter down and up, Alt up), once the
// window is in the foreground with the keyboard focus on one of its controls: a dialog that is
// shown but has not yet taken the focus would let the lone Alt open its system menu instead.
// False when the window did not come to the foreground or the input was refused.
bool TypeMnemonic(HWND window, char letter);
// Waits until `control` holds the keyboard focus of its thread, as a user waits to see the
// caret there before typing on: a mnemonic moves it only once the window has read the keys,
// which a loaded machine does later. False when it did not within a second.
bool WaitForFocusOn(HWND control);
// WM_COMMAND with a control id and notification code, posted (a handler that opens a modal
// window must not block the caller).
void PostCommand(HWND dialog, int id, int code);

} // namespace testsupport
