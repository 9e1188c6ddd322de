// What the shared framework asks of the simulated desktop: the module path, message boxes.
#include "platform/backend.h"
#include "platform/sim/desktop.h"

namespace backend {

CString ModulePath() {
    return sim::TheSession().modulePath.c_str();
}

void SetQuietErrorMode() {}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    sim::TheScreen().messageBoxes.push_back(
        sim::MessageBoxShown{sim::TheClock().Now(), text, caption, owner, style});
    return IDOK;
}

} // namespace backend
