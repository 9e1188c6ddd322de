// What the shared framework asks of the simulated desktop: the module path, message boxes.
#include "platform/backend.h"
#include "platform/sim/desktop.h"

namespace backend {

CString ModulePath() {
    return sim::Desktop::Current().modulePath.c_str();
}

void SetQuietErrorMode() {}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.messageBoxes.push_back(sim::MessageBoxShown{desktop.Now(), text, caption, owner, style,
                                                        desktop.NewHandle(), desktop.newWindowMark,
                                                        true});
    size_t shown = desktop.messageBoxes.size() - 1; // the list may grow while the box is up
    if (desktop.whileMessageBoxShows) {
        std::function<void()> meanwhile = std::move(desktop.whileMessageBoxShows);
        desktop.whileMessageBoxShows = nullptr;
        meanwhile();
    }
    desktop.messageBoxes[shown].showing = false;
    return IDOK;
}

} // namespace backend
