// The benchmark's same-work baseline: what Kelvara does while it starts Pro Tools and polls,
// and nothing else, for comparison beside the bare baseline.
//
//   samework.exe <program to start>
//
// It opens Kelvara's own dialog template (with Kelvara's resources and manifest, so the same
// common controls load), after InitCommonControls as Kelvara calls it. On the first tick of a
// 10 ms timer it starts the program with ShellExecuteA "open"; then once a second it sets the
// caption "Kelvara - <n>" and redraws the dialog with the same RedrawWindow flags as Kelvara.
// No settings, no window search, no placement. It ends on WM_CLOSE, Escape or Enter.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>

#include "res/resource.h"
#include "tools/testsupport/app_name.h"

namespace {

constexpr UINT_PTR kStartTimer = 1;
constexpr UINT kStartInterval = 10;
constexpr UINT_PTR kTickTimer = 2;
constexpr UINT kTickInterval = 1000;

char g_program[MAX_PATH * 2];
int g_count = 1;

// The command line's arguments with one pair of surrounding double quotes removed.
void takeProgram(const char* args) {
    while (*args == ' ' || *args == '\t')
        ++args;
    bool quoted = *args == '"';
    if (quoted)
        ++args;
    size_t n = 0;
    while (args[n] && n + 1 < sizeof g_program && !(quoted && args[n] == '"'))
        ++n;
    CopyMemory(g_program, args, n);
    g_program[n] = 0;
}

void onTimer(HWND dialog, UINT_PTR id) {
    if (id == kStartTimer) {
        KillTimer(dialog, kStartTimer);
        if (g_program[0])
            ShellExecuteA(GetDesktopWindow(), "open", g_program, nullptr, nullptr, SW_SHOWNORMAL);
        SetTimer(dialog, kTickTimer, kTickInterval, nullptr);
        return;
    }
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s - %d", testsupport::kAppName, g_count++);
    SetWindowTextA(dialog, caption);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetTimer(dialog, kStartTimer, kStartInterval, nullptr);
        return TRUE;
    case WM_TIMER:
        onTimer(dialog, wParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
    InitCommonControls();
    takeProgram(args);
    INT_PTR result =
        DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_LAUNCHER_DIALOG), nullptr, dialogProc, 0);
    return result == -1 ? 1 : 0;
}
