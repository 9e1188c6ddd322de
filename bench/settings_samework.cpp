// The benchmark's same-work program for Kelvara Settings: what any program showing Kelvara
// Settings' window with its look and contents has to ask of the platform before that window's
// first paint, and nothing of Kelvara Settings' own.
//
//   settings_samework.exe <program path to show>
//
// It is linked with Kelvara Settings' own resource script (settings_app/kelvara_settings.rc),
// so it has the same dialog template, icon and manifest: the same DPI awareness and version 6
// of the common controls with the theme. Before the dialog it initialises the common controls
// and registers a window class under the name the template gives the desktop picture (a
// template naming an unknown class cannot be created); the class paints and erases nothing, as
// Kelvara Settings' picture control does not. When the dialog initialises it does the platform
// calls Kelvara Settings makes there: the caption, the big and small icon, the delay spin's
// range, the shield on Capture, a text in every field Kelvara Settings fills (of about the
// lengths it shows at a first start with the program found, the path being the one on the
// command line), the focus on the delay field, and the window centred on the work area as the
// platform layer centres every dialog. Then the dialog shows itself (its template says
// WS_VISIBLE) and the default dialog painting paints it.
//
// Left out, as Kelvara Settings' own work: reading the settings, the policy, the sign-in
// values, the launch log and the placement file; looking for Pro Tools' window and its
// monitors; moving the sections to fit the screen and leaving out the empty lines; drawing the
// desktop picture and giving it words for a screen reader; the once-a-second watch timer. So
// Kelvara Settings against this program is what its own code adds before the user sees it.
#include <windows.h>
#include <commctrl.h>

#include "bench/centre.h"
#include "bench/program_argument.h"

#include "settings_window/settings_ids.h"

namespace {

// The picture's class name, as the template spells it.
constexpr char kPictureClassName[] = "KelvaraPicture";
constexpr int kMaxDelay = 50;

char g_program[MAX_PATH * 2];

// Texts of the lengths Kelvara Settings shows when the program is there and nothing is stored
// beyond it.
struct ItemText {
    int id;
    const char* text;
};
constexpr ItemText kTexts[] = {
    {IDC_PROGRAM_STATE, "There: Kelvara starts this program."},
    {IDC_EDITION, "Edition: Pro Tools; Kelvara waits for its main window (class DigiAppWndClass)."},
    {IDC_DELAY, "0"},
    {IDC_DELAY_MEANING, "Seconds Kelvara counts down before it hands over to Pro Tools and closes, "
                        "from 0 to 50. 0: Kelvara waits for the Pro Tools window instead."},
    {IDC_AUTOSTART, "&Start Kelvara when I sign in"},
    {IDC_PLACEMENT_STATE, "C:\\ProToolsScrn.grb: missing"},
    {IDC_PICTURE, "Desktop picture: 1 monitor, no stored placement, Pro Tools not running"},
    {IDC_LAST_START, "Last start: 2026-12-15 19:56:03: Pro Tools up after 0.5 s, Kelvara ended "
                     "3.0 s later, not placed (no placement file), 3.6 s in all"},
    {IDC_NOTES, ""},
    {IDC_POLICY, ""},
    {IDC_AUTOSTART_NOTE, ""},
};

void Initialise(HWND dialog) {
    SetWindowTextA(dialog, "Kelvara Settings");
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendDlgItemMessageA(dialog, IDC_DELAY_SPIN, UDM_SETRANGE32, 0, kMaxDelay);
    SendDlgItemMessageA(dialog, IDC_CAPTURE, BCM_SETSHIELD, 0, TRUE);
    SetDlgItemTextA(dialog, IDC_PROGRAM_PATH, g_program);
    for (const ItemText& item : kTexts)
        SetDlgItemTextA(dialog, item.id, item.text);
    CheckDlgButton(dialog, IDC_MAXIMIZE, BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_AUTOSTART, BST_UNCHECKED);
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_DELAY)),
                 TRUE);
    bench::Centre(dialog);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        Initialise(dialog);
        return FALSE; // the focus is set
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

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterPicture() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PictureProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kPictureClassName;
    return RegisterClassA(&wc) != 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
    bench::TakeProgram(args, g_program, sizeof g_program);
    InitCommonControls();
    if (!RegisterPicture())
        return 1;
    INT_PTR result =
        DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SETTINGS), nullptr, DialogProc, 0);
    return result == -1 ? 1 : 0;
}
