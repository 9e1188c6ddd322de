// Starts Kelvara and narrates what a user would see, one line per event, until it exits:
// its dialog and texts, every caption change, message boxes, the Pro Tools windows appearing.
// A line "SHOT <name>" asks the calling script to take a screenshot now.
//   observe.exe <Kelvara.exe> [--dismiss-boxes]
// With --dismiss-boxes a message box is answered with OK a second after it appeared (for runs
// with nobody at the screen).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Found {
    DWORD pid;
    std::vector<HWND> dialogs;
};

BOOL CALLBACK CollectDialogs(HWND window, LPARAM param) {
    auto* found = reinterpret_cast<Found*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char cls[64] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (pid == found->pid && std::strcmp(cls, "#32770") == 0 && IsWindowVisible(window))
        found->dialogs.push_back(window);
    return TRUE;
}

std::string Text(HWND window) {
    char text[2048] = {};
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 500, nullptr);
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

void Say(DWORD startTick, const std::string& line) {
    std::printf("%6.2f s  %s\n", (GetTickCount() - startTick) / 1000.0, line.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: observe.exe <Kelvara.exe> [--dismiss-boxes]\n");
        return 2;
    }
    bool dismiss = argc > 2 && std::strcmp(argv[2], "--dismiss-boxes") == 0;

    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::string command = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(argv[1], &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    DWORD start = GetTickCount();
    Say(start, "Kelvara started");

    HWND launcher = nullptr;
    std::string caption, message, path;
    std::vector<HWND> boxesSeen;
    DWORD boxShownAt = 0;
    bool mainSeen = false, dialogSeen = false, countShot = false, waitShot = false;
    while (WaitForSingleObject(pi.hProcess, 25) == WAIT_TIMEOUT) {
        Found found{pi.dwProcessId, {}};
        EnumWindows(CollectDialogs, reinterpret_cast<LPARAM>(&found));
        for (HWND dialog : found.dialogs) {
            HWND box = GetDlgItem(dialog, 0xFFFF);
            if (box && GetDlgItem(dialog, 1000) == nullptr) {
                if (std::find(boxesSeen.begin(), boxesSeen.end(), dialog) == boxesSeen.end()) {
                    boxesSeen.push_back(dialog);
                    boxShownAt = GetTickCount();
                    Say(start,
                        "message box \"" + Text(dialog) + "\": \"" + Escaped(Text(box)) + "\"");
                    Say(start, "SHOT message-box");
                }
                if (dismiss && GetTickCount() - boxShownAt > 1000)
                    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            } else if (GetDlgItem(dialog, 1000) && !launcher) {
                launcher = dialog;
                Say(start, "dialog opened: \"" + Text(dialog) + "\"");
            }
        }
        if (launcher && IsWindow(launcher)) {
            std::string nowCaption = Text(launcher);
            std::string nowMessage = Text(GetDlgItem(launcher, 1000));
            std::string nowPath = Text(GetDlgItem(launcher, 1004));
            if (!IsWindow(launcher))
                continue; // closed while it was being read: the texts are not its own
            if (nowMessage != message) {
                message = nowMessage;
                Say(start, "message: \"" + Escaped(message) + "\"");
                Say(start,
                    message.find("ESCAPE") != std::string::npos ? "SHOT prompt" : "SHOT launching");
            }
            if (nowPath != path) {
                path = nowPath;
                Say(start, "path: \"" + path + "\"");
            }
            if (nowCaption != caption) {
                caption = nowCaption;
                Say(start, "caption: \"" + caption + "\"");
                if (!countShot && caption.find(" - ") != std::string::npos) {
                    countShot = true;
                    Say(start, "SHOT counting");
                }
                if (caption.find("Waiting to maximize") != std::string::npos && !waitShot) {
                    waitShot = true;
                    Say(start, "SHOT waiting-to-maximize");
                }
            }
        }
        bool mainNow =
            FindWindowA("DigiAppWndClass", nullptr) || FindWindowA("ProToolsMainWndClass", nullptr);
        if (mainNow != mainSeen) {
            mainSeen = mainNow;
            Say(start, mainNow ? "Pro Tools main window is up" : "Pro Tools main window is gone");
        }
        bool dialogNow = FindWindowA("DigiDialogClass", nullptr) != nullptr;
        if (dialogNow != dialogSeen) {
            dialogSeen = dialogNow;
            Say(start, dialogNow ? "Pro Tools shows a dialog" : "Pro Tools dialog closed");
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    Say(start, "Kelvara closed (exit code " + std::to_string(code) + ")");
    HWND main = FindWindowA("DigiAppWndClass", nullptr);
    if (!main)
        main = FindWindowA("ProToolsMainWndClass", nullptr);
    if (main) {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof wp;
        GetWindowPlacement(main, &wp);
        char line[160];
        std::snprintf(line, sizeof line,
                      "Pro Tools still runs; its window: normal rect %ld,%ld-%ld,%ld, show %u",
                      wp.rcNormalPosition.left, wp.rcNormalPosition.top, wp.rcNormalPosition.right,
                      wp.rcNormalPosition.bottom, wp.showCmd);
        Say(start, line);
    }
    Say(start, "SHOT after-exit");
    return 0;
}
