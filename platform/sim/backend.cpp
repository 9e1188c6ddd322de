// What the shared framework asks of the simulated desktop: the module path, message boxes.
#include "platform/backend.h"
#include "platform/sim/desktop.h"

namespace platform::backend {

CString ModulePath() {
    return platform::sim::TheSession().modulePath.c_str();
}

void SetQuietErrorMode() {}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    platform::sim::TheScreen().messageBoxes.push_back(platform::sim::MessageBoxShown{
        platform::sim::TheClock().Now(), text, caption, owner, style});
    return IDOK;
}

} // namespace platform::backend
