#include "tools/testsupport/window_search.h"

#include "res/resource.h"
#include "tools/testsupport/window_text.h"

namespace testsupport {

namespace {

// The id of a message box's text, in Wine as on Windows.
constexpr int kMessageBoxText = 0xFFFF;

bool IsDialog(HWND hwnd) {
    return ClassName(hwnd) == "#32770";
}

} // namespace

std::string ClassName(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

DWORD ProcessOf(HWND hwnd) {
    // Stays 0 when the window no longer exists, because the call then leaves it untouched.
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

std::vector<HWND> TopLevelWindows(DWORD pid) {
    struct Search {
        DWORD pid;
        std::vector<HWND> found;
    } search{pid, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) CALLBACK -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            // An s->pid of 0 switches the process filter off.
            if (!s->pid || ProcessOf(hwnd) == s->pid)
                s->found.push_back(hwnd);
            // Returning FALSE would stop the enumeration at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindAnyDialog(DWORD pid) {
    for (HWND hwnd : TopLevelWindows(pid))
        if (IsDialog(hwnd))
            return hwnd;
    return nullptr;
}

HWND FindLauncherDialog(DWORD pid) {
    // The path line is the last of the controls named in the template: a dialog still
    // creating its controls is not taken yet.
    for (HWND hwnd : TopLevelWindows(pid))
        if (IsDialog(hwnd) && !GetWindow(hwnd, GW_OWNER) && GetDlgItem(hwnd, IDC_VERSION) &&
            GetDlgItem(hwnd, IDC_PATH))
            return hwnd;
    return nullptr;
}

HWND FindMessageBox(DWORD pid) {
    for (HWND hwnd : TopLevelWindows(pid))
        if (IsDialog(hwnd) && IsWindowVisible(hwnd) && GetDlgItem(hwnd, kMessageBoxText) &&
            !GetDlgItem(hwnd, IDC_VERSION))
            return hwnd;
    return nullptr;
}

HWND FindOwnedDialog(HWND owner, const std::string& title) {
    // Only the owner's own process is searched, and the caption must match exactly, letter case
    // included.
    for (HWND hwnd : TopLevelWindows(ProcessOf(owner)))
        if (IsDialog(hwnd) && GetWindow(hwnd, GW_OWNER) == owner && Caption(hwnd) == title &&
            IsWindowVisible(hwnd))
            return hwnd;
    return nullptr;
}

HWND FindVisibleWindow(const char* windowClass) {
    HWND hwnd = FindWindowA(windowClass, nullptr);
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

std::vector<HWND> VisibleWindowsOfClass(const char* windowClass) {
    std::vector<HWND> found;
    for (HWND hwnd : TopLevelWindows(0))
        if (IsWindowVisible(hwnd) && ClassName(hwnd) == windowClass)
            found.push_back(hwnd);
    return found;
}

} // namespace testsupport
