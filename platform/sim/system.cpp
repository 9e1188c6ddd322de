// Process-wide services of the simulated desktop: code page, icons, shell, message boxes.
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

void InitCommonControls() {}

bool IsLeadByte(unsigned char byte) {
    if (sim::Desktop::Current().codePage != 932)
        return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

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

bool ShellOpen(HWND owner, const char* file, int* failure) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.shellCalls.push_back(sim::ShellCall{desktop.Now(), owner, file, false});
    std::string key = sim::Lower(file);
    std::intptr_t result = 2; // file not found
    auto scripted = desktop.shellResults.find(key);
    if (desktop.Fails(sim::Op::kShell))
        result = desktop.shellFailure;
    else if (scripted != desktop.shellResults.end())
        result = scripted->second;
    else if (desktop.File(file))
        result = 42;
    if (result > 32) {
        desktop.shellCalls.back().started = true;
        auto program = desktop.programs.find(key);
        if (program != desktop.programs.end()) {
            for (const sim::ProgramWindow& window : program->second) {
                sim::Millis created = desktop.Now() + window.after;
                sim::Millis destroyed =
                    window.lifetime == sim::kNever ? sim::kNever : created + window.lifetime;
                desktop.AddWindow(window.className, created, destroyed);
            }
        }
        return true;
    }
    *failure = static_cast<int>(result);
    return false;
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
