// Reading the texts of other processes' windows: captions, controls, combo box rows.
#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// The caption or text as the window manager keeps it (GetWindowTextA): never blocks.
std::string Caption(HWND hwnd);
// The text of a dialog's control, by its id; empty when there is no such control.
std::string ItemText(HWND dialog, int id);
// The text as the control itself reports it (WM_GETTEXT), for controls such as combo boxes
// whose text lives in a child; falls back to caption() when the owner does not answer.
std::string ControlText(HWND hwnd);
int ComboCount(HWND combo);
int ComboSelection(HWND combo);
// A row's text; "<no row N>" when there is none. Read in UTF-16: across processes Wine's
// ANSI form returns only the first letter.
std::string ComboRow(HWND combo, int row);

} // namespace testsupport
