#include "tools/testsupport/window_search.h"

#include "res/resource.h"
#include "tools/testsupport/window_text.h"

namespace testsupport {

namespace {

// The id of a message box's text, in Wine as on Windows.
constexpr int kMessageBoxText = 0xFFFF;

bool isDialog(HWND hwnd) {
    return className(hwnd) == "#32770";
}

} // namespace

std::string className(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

DWORD processOf(HWND hwnd) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    return pid;
}

std::vector<HWND> topLevelWindows(DWORD pid) {
    struct Search {
        DWORD pid;
        std::vector<HWND> found;
    } search{pid, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            if (!s->pid || processOf(hwnd) == s->pid)
                s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND findAnyDialog(DWORD pid) {
    for (HWND hwnd : topLevelWindows(pid))
        if (isDialog(hwnd))
            return hwnd;
    return nullptr;
}

HWND findLauncherDialog(DWORD pid) {
    // The path line is the last of the controls named in the template: a dialog still
    // creating its controls is not taken yet.
    for (HWND hwnd : topLevelWindows(pid))
        if (isDialog(hwnd) && !GetWindow(hwnd, GW_OWNER) && GetDlgItem(hwnd, IDC_VERSION) &&
            GetDlgItem(hwnd, IDC_PATH))
            return hwnd;
    return nullptr;
}

HWND findMessageBox(DWORD pid) {
    for (HWND hwnd : topLevelWindows(pid))
        if (isDialog(hwnd) && GetDlgItem(hwnd, kMessageBoxText) && !GetDlgItem(hwnd, IDC_VERSION))
            return hwnd;
    return nullptr;
}

HWND findOwnedDialog(HWND owner, const std::string& title) {
    for (HWND hwnd : topLevelWindows(processOf(owner)))
        if (isDialog(hwnd) && GetWindow(hwnd, GW_OWNER) == owner && caption(hwnd) == title)
            return hwnd;
    return nullptr;
}

HWND findVisibleWindow(const char* windowClass) {
    HWND hwnd = FindWindowA(windowClass, nullptr);
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
}

std::vector<HWND> visibleWindowsOfClass(const char* windowClass) {
    std::vector<HWND> found;
    for (HWND hwnd : topLevelWindows(0))
        if (IsWindowVisible(hwnd) && className(hwnd) == windowClass)
            found.push_back(hwnd);
    return found;
}

} // namespace testsupport
