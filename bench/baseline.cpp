// The benchmark's baseline: the least a dialog program can do to start another program.
//
//   baseline.exe <program to start>
//
// It opens one empty modal dialog (an in-memory template, the size of Kelvara's window, no
// controls), and on the first tick of a 10 ms timer started when the dialog opens it starts
// the program named on its command line with ShellExecuteA "open", exactly as Kelvara starts
// Pro Tools. Then it idles until WM_CLOSE or Escape closes the dialog, and exits.
// Nothing else: no settings, no window search, no caption changes, no common controls.
#include <windows.h>
#include <shellapi.h>

#include "bench/program_argument.h"

namespace {

constexpr UINT_PTR kStartTimer = 1;
constexpr UINT kStartInterval = 10;

char g_program[MAX_PATH * 2];

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetTimer(dialog, kStartTimer, kStartInterval, nullptr);
        return TRUE;
    case WM_TIMER:
        if (wParam == kStartTimer) {
            KillTimer(dialog, kStartTimer);
            if (g_program[0])
                ShellExecuteA(GetDesktopWindow(), "open", g_program, nullptr, nullptr,
                              SW_SHOWNORMAL);
        }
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

// A dialog template with no menu, no class, no font and no controls: its words are the
// style, the extended style, the control count, x, y, width, height (dialog units), the
// menu and class (0: none) and the caption as UTF-16 with its terminating zero.
struct alignas(4) EmptyDialog {
    WORD words[11 + 9]; // 11 header words, then "Baseline" and its zero
};

EmptyDialog MakeTemplate() {
    const DWORD style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    const wchar_t caption[] = L"Baseline";
    EmptyDialog t = {};
    WORD* w = t.words;
    *w++ = LOWORD(style);
    *w++ = HIWORD(style);
    *w++ = 0; // extended style
    *w++ = 0;
    *w++ = 0;   // controls
    *w++ = 0;   // x
    *w++ = 0;   // y
    *w++ = 320; // width, as Kelvara's window
    *w++ = 129; // height
    *w++ = 0;   // menu
    *w++ = 0;   // class
    for (wchar_t c : caption)
        *w++ = static_cast<WORD>(c);
    return t;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
    bench::TakeProgram(args, g_program, sizeof g_program);
    EmptyDialog tmpl = MakeTemplate();
    INT_PTR result = DialogBoxIndirectParamA(
        instance, reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.words), nullptr, DialogProc, 0);
    return result == -1 ? 1 : 0;
}
