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

#include "res/resource.h"
#include "tools/testsupport/placement.h"
#include "tools/testsupport/processes.h"
#include "tools/testsupport/window_search.h"
#include "tools/testsupport/window_text.h"

namespace {

using namespace testsupport;

constexpr char kDigiApp[] = "DigiAppWndClass";
constexpr char kLeMain[] = "ProToolsMainWndClass";
constexpr char kDigiDialog[] = "DigiDialogClass";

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

HWND ProToolsMainWindow() {
    HWND main = FindWindowA(kDigiApp, nullptr);
    return main ? main : FindWindowA(kLeMain, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: observe.exe <Kelvara.exe> [--dismiss-boxes]\n");
        return 2;
    }
    bool dismiss = argc > 2 && std::strcmp(argv[2], "--dismiss-boxes") == 0;

    Process kelvara = StartProcess(argv[1]);
    if (!kelvara.Started()) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", argv[1],
                     static_cast<unsigned long>(kelvara.error));
        return 1;
    }
    DWORD start = GetTickCount();
    Say(start, "Kelvara started");

    HWND launcher = nullptr;
    std::string shownCaption, message, path;
    std::vector<HWND> boxesSeen;
    DWORD boxShownAt = 0;
    bool mainSeen = false, dialogSeen = false, countShot = false, waitShot = false;
    while (!kelvara.WaitExit(25)) {
        HWND box = FindMessageBox(kelvara.pid);
        if (box && IsWindowVisible(box)) {
            if (std::find(boxesSeen.begin(), boxesSeen.end(), box) == boxesSeen.end()) {
                boxesSeen.push_back(box);
                boxShownAt = GetTickCount();
                Say(start, "message box \"" + Caption(box) + "\": \"" +
                               Escaped(ItemText(box, 0xFFFF)) + "\"");
                Say(start, "SHOT message-box");
            }
            if (dismiss && GetTickCount() - boxShownAt > 1000)
                PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        if (!launcher) {
            HWND dialog = FindLauncherDialog(kelvara.pid);
            if (dialog && IsWindowVisible(dialog)) {
                launcher = dialog;
                Say(start, "dialog opened: \"" + Caption(launcher) + "\"");
            }
        }
        if (launcher && IsWindow(launcher)) {
            std::string nowCaption = Caption(launcher);
            std::string nowMessage = ItemText(launcher, IDC_MESSAGE);
            std::string nowPath = ItemText(launcher, IDC_PATH);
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
            if (nowCaption != shownCaption) {
                shownCaption = nowCaption;
                Say(start, "caption: \"" + shownCaption + "\"");
                if (!countShot && shownCaption.find(" - ") != std::string::npos) {
                    countShot = true;
                    Say(start, "SHOT counting");
                }
                if (shownCaption.find("Waiting to maximize") != std::string::npos && !waitShot) {
                    waitShot = true;
                    Say(start, "SHOT waiting-to-maximize");
                }
            }
        }
        bool mainNow = ProToolsMainWindow() != nullptr;
        if (mainNow != mainSeen) {
            mainSeen = mainNow;
            Say(start, mainNow ? "Pro Tools main window is up" : "Pro Tools main window is gone");
        }
        bool dialogNow = FindWindowA(kDigiDialog, nullptr) != nullptr;
        if (dialogNow != dialogSeen) {
            dialogSeen = dialogNow;
            Say(start, dialogNow ? "Pro Tools shows a dialog" : "Pro Tools dialog closed");
        }
    }
    Say(start, "Kelvara closed (exit code " + std::to_string(kelvara.ExitCode()) + ")");
    kelvara.Close();
    HWND main = ProToolsMainWindow();
    WINDOWPLACEMENT wp;
    if (main && ReadPlacement(main, &wp)) {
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
