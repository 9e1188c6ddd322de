// Finding the windows of other processes: the launcher's dialog, message boxes, owned dialogs
// such as the About box and the open-file dialog, and the windows of the stand-in Pro Tools.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

std::string ClassName(HWND hwnd);
DWORD ProcessOf(HWND hwnd);
// Top-level windows of a process (pid 0: of every process), in z order.
std::vector<HWND> TopLevelWindows(DWORD pid);
// The first top-level dialog ("#32770") of a process, whatever it shows.
HWND FindAnyDialog(DWORD pid);
// The launcher's dialog: an unowned top-level "#32770" of the process with its edition list and
// its path line, so that a message box or the About box is never taken for it, nor a dialog
// whose controls are not all there yet.
HWND FindLauncherDialog(DWORD pid);
// A message box of the process: a shown top-level "#32770" with a static child 0xFFFF and no
// edition list. Only a shown one: the box is made before its text is set, and shown after.
HWND FindMessageBox(DWORD pid);
// A shown top-level "#32770" owned by `owner` whose caption is `title`. A dialog is shown only
// once its controls exist and it has been initialised, so its contents can be read at once.
HWND FindOwnedDialog(HWND owner, const std::string& title);
// A top-level window of this class, of any process, that is visible.
HWND FindVisibleWindow(const char* windowClass);
// Every visible top-level window of this class, of any process.
std::vector<HWND> VisibleWindowsOfClass(const char* windowClass);

} // namespace testsupport
