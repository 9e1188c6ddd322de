// Process-wide services of the simulated desktop: icons, message boxes.
#include "platform/backend.h"
#include "platform/sim/desktop.h"
#include "platform/system.h"

#include <cstring>

namespace {

HICON FakeIcon(UINT id) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0x7000 + id));
}

} // namespace

namespace platform {

HICON LoadAppIcon(UINT id) {
    return FakeIcon(id);
}

int IconWidth() {
    return sim::Desktop::Current().iconWidth;
}

int IconHeight() {
    return sim::Desktop::Current().iconHeight;
}

HWND DesktopWindow() {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10));
}

} // namespace platform

namespace backend {

CString ModulePath() {
    return sim::Desktop::Current().modulePath.c_str();
}

void SetQuietErrorMode() {}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.messageBoxes.push_back(
        sim::MessageBoxShown{desktop.Now(), text, caption, owner, style});
    return IDOK;
}

} // namespace backend

bool CString::LoadString(UINT id) {
    auto& table = sim::Desktop::Current().stringTable;
    auto found = table.find(id);
    *this = found == table.end() ? "" : found->second.c_str();
    return !IsEmpty();
}
