// An invisible GUI program that keeps Wine's desktop process alive during a test run.
//
// Wine ends its desktop process shortly after the last GUI program leaves, and every GUI
// program started after that pays for a new one. This program owns one hidden top-level
// window of class "KelvaraE2EKeeper" and runs its message loop until that window gets
// WM_CLOSE.
//
//   keeper.exe          run until closed (exit code 0), or 1 when a keeper already runs
//   keeper.exe --wait   wait up to 20 s for a running keeper's window: 0 found, 1 not
//   keeper.exe --stop   send WM_CLOSE to a running keeper and wait up to 10 s for it to
//                       end: 0 when none runs any more, 1 otherwise
#include <windows.h>

#include <cstring>

namespace {

const char kClass[] = "KelvaraE2EKeeper";

LRESULT CALLBACK KeeperProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CLOSE) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

bool HasOption(const char* cmdLine, const char* option) {
    return std::strstr(cmdLine, option) != nullptr;
}

int WaitForKeeper() {
    for (int i = 0; i < 400; ++i) {
        if (FindWindowA(kClass, nullptr))
            return 0;
        Sleep(50);
    }
    return 1;
}

int StopKeeper() {
    HWND hwnd = FindWindowA(kClass, nullptr);
    if (!hwnd)
        return 0;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    if (process) {
        DWORD r = WaitForSingleObject(process, 10000);
        CloseHandle(process);
        return r == WAIT_OBJECT_0 ? 0 : 1;
    }
    for (int i = 0; i < 200 && FindWindowA(kClass, nullptr); ++i)
        Sleep(50);
    return FindWindowA(kClass, nullptr) ? 1 : 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int) {
    if (HasOption(cmdLine, "--wait"))
        return WaitForKeeper();
    if (HasOption(cmdLine, "--stop"))
        return StopKeeper();
    if (FindWindowA(kClass, nullptr))
        return 1;

    WNDCLASSA wc = {};
    wc.lpfnWndProc = KeeperProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClass;
    if (!RegisterClassA(&wc))
        return 2;
    // Never shown: a hidden top-level window is enough to keep the desktop in use.
    HWND hwnd = CreateWindowExA(0, kClass, "Kelvara test keeper", WS_OVERLAPPED, 0, 0, 10, 10,
                                nullptr, nullptr, instance, nullptr);
    if (!hwnd)
        return 3;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
