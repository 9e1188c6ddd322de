// The benchmark's same-work baseline: what any launcher with Kelvara's look and progress display
// has to ask of the platform, and nothing of Kelvara's own.
//
//   samework.exe <program to start>
//
// It initialises the common controls and opens Kelvara's own dialog template (with Kelvara's
// manifest, so version 6 of the common controls and the theme). When the dialog initialises it
// makes the platform calls the launcher's window makes there: the About item on the system
// menu, Kelvara's icon, big and small, the two editions in the list, the 10 ms start timer, and
// the window centred on the work area as the platform layer centres every dialog. On the first
// tick it gives the window its launching look as Kelvara's launch does before the start: the
// caption read, the edition selected, Browse hidden, the list disabled and redrawn at once, the
// launching notice and the program's path; then it starts the program with ShellExecuteA "open",
// and once a second makes the same caption change and the same immediate full redraw that
// Kelvara's poll tick makes.
//
// Left out, as Kelvara's own work: the one-launcher-per-session check, reading and writing the
// settings and the policy, looking for a running Pro Tools and for the program on disk, moving
// the focus off the list before it is disabled, the launch log and the event reports, looking
// for the started program's process, and looking for its window on each tick.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include "bench/centre.h"
#include "bench/program_argument.h"

#include "res/resource.h"

namespace {

constexpr UINT_PTR kStartTimer = 1;
constexpr UINT_PTR kTickTimer = 2;

char g_program[MAX_PATH * 2];
char g_title[64];
int g_count = 1;

void Initialise(HWND dialog) {
    HMENU menu = GetSystemMenu(dialog, FALSE);
    char about[64];
    if (menu && LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, about, sizeof about) > 0) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, about);
    }
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendDlgItemMessageA(dialog, IDC_VERSION, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>("Pro Tools"));
    SendDlgItemMessageA(dialog, IDC_VERSION, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>("Pro Tools LE"));
    SetTimer(dialog, kStartTimer, 10, nullptr);
    bench::Centre(dialog);
}

// The launching look, as Kelvara's launch gives it before the start.
void ShowLaunching(HWND dialog) {
    GetWindowTextA(dialog, g_title, sizeof g_title);
    HWND list = GetDlgItem(dialog, IDC_VERSION);
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    ShowWindow(GetDlgItem(dialog, IDC_BROWSE), SW_HIDE);
    EnableWindow(list, FALSE);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    SetDlgItemTextA(dialog, IDC_MESSAGE,
                    "\nKelvara is launching Pro Tools\n\nThis application will close on it's own");
    SetDlgItemTextA(dialog, IDC_PATH, g_program);
}

void Tick(HWND dialog) {
    char caption[96];
    wsprintfA(caption, "%s - %d", g_title, g_count++);
    SetWindowTextA(dialog, caption);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        Initialise(dialog);
        return TRUE;
    case WM_TIMER:
        if (wParam == kStartTimer) {
            KillTimer(dialog, kStartTimer);
            ShowLaunching(dialog);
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
