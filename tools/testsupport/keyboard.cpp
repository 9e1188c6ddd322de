#include "tools/testsupport/keyboard.h"

namespace testsupport {

namespace {

// How long the window may take to become the foreground window.
constexpr int kForegroundWaitMs = 1000;
constexpr int kLookEveryMs = 10;

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    for (int waited = 0; waited < kForegroundWaitMs; waited += kLookEveryMs) {
        if (GetForegroundWindow() == window)
            return true;
        Sleep(kLookEveryMs);
    }
    return false;
}

} // namespace

bool TypeKey(HWND window, WORD virtualKey) {
    if (!BringToFront(window))
        return false;
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = virtualKey;
        key.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, keys, sizeof keys[0]) == 2;
}

void PostCommand(HWND dialog, int id, int code) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

} // namespace testsupport
