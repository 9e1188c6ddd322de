#include "tools/testsupport/keyboard.h"

namespace testsupport {

namespace {

// How long the window may take to become the foreground window.
constexpr int kForegroundWaitMs = 1000;
constexpr int kLookEveryMs = 10;
// How long a window that just came up may still take the window system's focus.
constexpr int kFocusSettleMs = 500;

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    for (int waited = 0; waited < kForegroundWaitMs; waited += kLookEveryMs) {
        if (GetForegroundWindow() == window)
            return true;
        Sleep(kLookEveryMs);
    }
    return false;
}

// The window that holds the keyboard focus of the thread that made `window`; null when none.
HWND FocusOfThread(HWND window) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

// The window holds the keyboard focus itself or in one of its controls.
bool HasFocusWithin(HWND window) {
    HWND focus = FocusOfThread(window);
    return focus == window || (focus && IsChild(window, focus));
}

bool WaitForFocusWithin(HWND window) {
    for (int waited = 0; waited < kForegroundWaitMs; waited += kLookEveryMs) {
        if (HasFocusWithin(window))
            return true;
        Sleep(kLookEveryMs);
    }
    return false;
}

INPUT KeyInput(WORD virtualKey, bool up) {
    INPUT key = {};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = virtualKey;
    key.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    key.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return key;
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

bool TypeMnemonic(HWND window, char letter) {
    if (!BringToFront(window) || !WaitForFocusWithin(window))
        return false;
    // Wine's X11 driver brings its key state in line with the X server's when a window takes the
    // X focus, which it does some time after the window became the foreground window. Alt held
    // through SendInput is down only for Wine, so a focus event that lands between Alt's down and
    // the letter lifts Alt, and the lone Alt opens the system menu. A window gets its first
    // mnemonic once that has had time to happen; a loaded machine took up to a few hundred ms.
    static HWND settled = nullptr;
    if (window != settled) {
        Sleep(kFocusSettleMs);
        settled = window;
    }
    WORD key = static_cast<WORD>(letter);
    INPUT keys[4] = {KeyInput(VK_MENU, false), KeyInput(key, false), KeyInput(key, true),
                     KeyInput(VK_MENU, true)};
    return SendInput(4, keys, sizeof keys[0]) == 4;
}

bool WaitForFocusOn(HWND control) {
    for (int waited = 0; waited < kForegroundWaitMs; waited += kLookEveryMs) {
        if (control && FocusOfThread(control) == control)
            return true;
        Sleep(kLookEveryMs);
    }
    return false;
}

void PostCommand(HWND dialog, int id, int code) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

} // namespace testsupport
