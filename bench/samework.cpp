// The benchmark's same-work baseline: what any launcher with Kelvara's look and progress display
// has to ask of the platform, and nothing of Kelvara's own.
//
//   samework.exe <program to start>
//
// It initialises the common controls, opens Kelvara's own dialog template (with Kelvara's
// manifest, so version 6 of the common controls and the theme), starts the program with
// ShellExecuteA "open" on the first tick of a 10 ms timer, exactly as Kelvara does, and then
// once a second makes the same caption change and the same immediate full redraw that Kelvara's
// poll tick makes. Its window carries Kelvara's icon, big and small, as every window with
// Kelvara's look does (and as Kelvara Settings' same-work program's does). No settings, no window
// search, no list, no menu.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include "bench/program_argument.h"

#include "res/resource.h"

namespace {

constexpr UINT_PTR kStartTimer = 1;
constexpr UINT_PTR kTickTimer = 2;

char g_program[MAX_PATH * 2];
char g_title[64];
int g_count = 1;

void Tick(HWND dialog) {
    char caption[96];
    wsprintfA(caption, "%s - %d", g_title, g_count++);
    SetWindowTextA(dialog, caption);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        GetWindowTextA(dialog, g_title, sizeof g_title);
        HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        SetTimer(dialog, kStartTimer, 10, nullptr);
        return TRUE;
    }
    case WM_TIMER:
        if (wParam == kStartTimer) {
            KillTimer(dialog, kStartTimer);
            if (g_program[0])
                ShellExecuteA(GetDesktopWindow(), "open", g_program, nullptr, nullptr,
                              SW_SHOWNORMAL);
            SetTimer(dialog, kTickTimer, 1000, nullptr);
        } else if (wParam == kTickTimer) {
            Tick(dialog);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
    bench::TakeProgram(args, g_program, sizeof g_program);
    InitCommonControls();
    INT_PTR result =
        DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_LAUNCHER_DIALOG), nullptr, DialogProc, 0);
    return result == -1 ? 1 : 0;
}
