// A stand-in for the Pro Tools program, for Kelvara's end-to-end tests and benchmark.
//
// The class of its main window follows the file name of its own executable:
//   ProTools.exe (any letter case)  -> "DigiAppWndClass"
//   any other name                  -> "ProToolsMainWndClass"
// which are the two classes Kelvara looks for. Copy it to the names a test needs.
//
// Its behaviour is read from an optional text file beside the executable whose name is the
// executable's full file name with ".ini" appended (ProTools.exe -> ProTools.exe.ini).
// One "key = value" per line; blank lines, lines starting with '#' or ';' and unknown keys
// are ignored. Times are in milliseconds, counted from the start of the process unless said.
//   main_delay_ms  how long before the main window appears (default 0)
//   dialog_ms      once the main window is shown, also show a top-level "DigiDialogClass"
//                  window, and destroy it this long after (default 0: no such window)
//   life_ms        exit this long after start (default 0: live until the main window closes)
//   exit_code      the process's exit code when life_ms ends it (default 0); with life_ms below
//                  main_delay_ms the process ends with it before its window appears
//   start_log      path of a file to which one line "<time> <pid>" is appended as soon as
//                  the process starts; <time> is GetSystemTimePreciseAsFileTime as an
//                  unsigned decimal number (100 ns units since 1601), <pid> the process id
//   window_log     same line format, appended when the main window has been shown
//   x, y, width, height  first position and size of the main window (default 40 60 480 320)
//   window_class   class of the main window instead of the one its file name gives
//   main_windows   how many main windows to show at once (default 1); window i (from 0) is
//                  placed 40*i pixels right of and below the first
//
// Its version block (standin.rc) gives the file version 24.3.0.1, as a Pro Tools release carries
// one. The main window is visible, shown normal, with the caption "Pro Tools (stand-in)", and it
// closes (ending the process) on WM_CLOSE like any window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const wchar_t kDigiAppClass[] = L"DigiAppWndClass";
const wchar_t kMainClass[] = L"ProToolsMainWndClass";
const wchar_t kDialogClass[] = L"DigiDialogClass";
const wchar_t kCaption[] = L"Pro Tools (stand-in)";
const wchar_t kDialogCaption[] = L"Pro Tools dialog (stand-in)";

struct Config {
    unsigned mainDelayMs = 0;
    unsigned dialogMs = 0;
    unsigned lifeMs = 0;
    unsigned exitCode = 0;
    int mainWindows = 1;
    int x = 40;
    int y = 60;
    int width = 480;
    int height = 320;
    wchar_t startLog[MAX_PATH] = L"";
    wchar_t windowLog[MAX_PATH] = L"";
    wchar_t windowClass[256] = L"";
};

Config g_config;
HINSTANCE g_instance = nullptr;
const wchar_t* g_mainClass = kMainClass;
HWND g_main = nullptr;
HWND g_dialog = nullptr;

// Appends "<precise system time> <pid>\r\n" to a file, in one write.
void AppendStamp(const wchar_t* path) {
    if (!path[0])
        return;
    FILETIME ft;
    GetSystemTimePreciseAsFileTime(&ft);
    unsigned long long t =
        (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    char line[64];
    int n = std::snprintf(line, sizeof line, "%llu %lu\r\n", t,
                          static_cast<unsigned long>(GetCurrentProcessId()));
    HANDLE f = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(f, line, static_cast<DWORD>(n), &written, nullptr);
    CloseHandle(f);
}

char* Trim(char* s) {
    while (*s == ' ' || *s == '\t')
        ++s;
    char* end = s + std::strlen(s);
    while (end > s && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n'))
        --end;
    *end = 0;
    return s;
}

void SetPath(wchar_t* dest, const char* value) {
    if (!MultiByteToWideChar(CP_ACP, 0, value, -1, dest, MAX_PATH))
        dest[0] = 0;
}

void ApplySetting(const char* key, const char* value) {
    long number = std::strtol(value, nullptr, 10);
    unsigned ms = number < 0 ? 0u : static_cast<unsigned>(number);
    if (!std::strcmp(key, "main_delay_ms"))
        g_config.mainDelayMs = ms;
    else if (!std::strcmp(key, "dialog_ms"))
        g_config.dialogMs = ms;
    else if (!std::strcmp(key, "life_ms"))
        g_config.lifeMs = ms;
    else if (!std::strcmp(key, "exit_code"))
        g_config.exitCode = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    else if (!std::strcmp(key, "main_windows"))
        g_config.mainWindows = number < 1 ? 1 : static_cast<int>(number);
    else if (!std::strcmp(key, "start_log"))
        SetPath(g_config.startLog, value);
    else if (!std::strcmp(key, "window_log"))
        SetPath(g_config.windowLog, value);
    else if (!std::strcmp(key, "window_class")) {
        if (!MultiByteToWideChar(CP_ACP, 0, value, -1, g_config.windowClass, 256))
            g_config.windowClass[0] = 0;
    } else if (!std::strcmp(key, "x"))
        g_config.x = static_cast<int>(number);
    else if (!std::strcmp(key, "y"))
        g_config.y = static_cast<int>(number);
    else if (!std::strcmp(key, "width"))
        g_config.width = static_cast<int>(number);
    else if (!std::strcmp(key, "height"))
        g_config.height = static_cast<int>(number);
}

void ReadConfig(const wchar_t* exePath) {
    wchar_t iniPath[MAX_PATH + 8];
    if (wcslen(exePath) + 5 > sizeof iniPath / sizeof iniPath[0])
        return;
    wcscpy(iniPath, exePath);
    wcscat(iniPath, L".ini");
    HANDLE f = CreateFileW(iniPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    static char text[16384];
    DWORD got = 0;
    ReadFile(f, text, sizeof text - 1, &got, nullptr);
    CloseHandle(f);
    text[got] = 0;
    for (char* line = text; line && *line;) {
        char* next = std::strchr(line, '\n');
        if (next)
            *next++ = 0;
        char* s = Trim(line);
        char* eq = std::strchr(s, '=');
        if (*s && *s != '#' && *s != ';' && eq) {
            *eq = 0;
            ApplySetting(Trim(s), Trim(eq + 1));
        }
        line = next;
    }
}

// The file-name part of a path, compared without regard to letter case.
bool FileNameIs(const wchar_t* path, const wchar_t* name) {
    const wchar_t* base = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'\\' || *p == L'/')
            base = p + 1;
    return lstrcmpiW(base, name) == 0;
}

void CALLBACK OnLifeOver(HWND, UINT, UINT_PTR, DWORD) {
    PostQuitMessage(static_cast<int>(g_config.exitCode));
}

void CALLBACK OnDialogOver(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (g_dialog) {
        DestroyWindow(g_dialog);
        g_dialog = nullptr;
    }
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        DrawTextW(dc, kCaption, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        if (hwnd == g_main)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void ShowMainWindow() {
    // The later windows first, so that the first one ends up on top; closing the first ends
    // the process.
    for (int i = g_config.mainWindows - 1; i >= 0; --i) {
        HWND window = CreateWindowExW(0, g_mainClass, kCaption, WS_OVERLAPPEDWINDOW,
                                      g_config.x + 40 * i, g_config.y + 40 * i, g_config.width,
                                      g_config.height, nullptr, nullptr, g_instance, nullptr);
        if (!window) {
            PostQuitMessage(1);
            return;
        }
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        if (i == 0)
            g_main = window;
    }
    if (g_config.dialogMs) {
        g_dialog = CreateWindowExW(0, kDialogClass, kDialogCaption,
                                   WS_POPUP | WS_CAPTION | WS_BORDER, g_config.x + 60,
                                   g_config.y + 80, 300, 120, g_main, nullptr, g_instance, nullptr);
        if (g_dialog) {
            ShowWindow(g_dialog, SW_SHOWNORMAL);
            SetTimer(nullptr, 0, g_config.dialogMs, OnDialogOver);
        }
    }
    AppendStamp(g_config.windowLog);
}

void CALLBACK OnMainDelayOver(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    ShowMainWindow();
}

bool RegisterWindowClass(const wchar_t* name) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = g_instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    return RegisterClassW(&wc) != 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    g_instance = instance;
    wchar_t exePath[MAX_PATH];
    DWORD len = GetModuleFileNameW(nullptr, exePath, MAX_PATH);
    if (!len || len >= MAX_PATH)
        return 2;
    ReadConfig(exePath);
    AppendStamp(g_config.startLog);

    g_mainClass = FileNameIs(exePath, L"ProTools.exe") ? kDigiAppClass : kMainClass;
    if (g_config.windowClass[0])
        g_mainClass = g_config.windowClass;
    if (!RegisterWindowClass(g_mainClass) || !RegisterWindowClass(kDialogClass))
        return 3;

    if (g_config.lifeMs)
        SetTimer(nullptr, 0, g_config.lifeMs, OnLifeOver);
    if (g_config.mainDelayMs)
        SetTimer(nullptr, 0, g_config.mainDelayMs, OnMainDelayOver);
    else
        ShowMainWindow();

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
