// What the shared framework asks of the simulated desktop: the module path, message boxes.
#include "platform/backend.h"
#include "platform/sim/desktop.h"

namespace platform::backend {

CString ModulePath() {
    return platform::sim::TheSession().modulePath.c_str();
}

// The simulated desktop loads no DLL.
void LoadSystemDllsOnly() {}

void SetQuietErrorMode() {}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    sim::Screen& screen = sim::TheScreen();
    screen.messageBoxes.push_back(sim::MessageBoxShown{sim::TheClock().Now(), text, caption, owner,
                                                       style, screen.NewHandle(),
                                                       screen.newWindowMark, true});
    size_t shown = screen.messageBoxes.size() - 1; // the list may grow while the box is up
    if (screen.whileMessageBoxShows) {
        std::function<void()> meanwhile = std::move(screen.whileMessageBoxShows);
        screen.whileMessageBoxShows = nullptr;
        meanwhile();
    }
    screen.messageBoxes[shown].showing = false;
    return IDOK;
}

} // namespace platform::backend
