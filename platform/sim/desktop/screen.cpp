#include "platform/sim/desktop/screen.h"

#include "platform/sim/desktop/text.h"

namespace platform::sim {

Control* DialogRecord::Find(int id) {
    for (Control& control : controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

const Control* DialogRecord::Find(int id) const {
    return const_cast<DialogRecord*>(this)->Find(id);
}

int DialogRecord::FirstUsableTabStop() const {
    for (const Control& control : controls) {
        if (control.tabStop && control.visible && control.enabled)
            return control.id;
    }
    return kFocusOnDialog;
}

HWND Screen::AddWindow(const std::string& className, Millis created, Millis destroyed,
                       const std::string& caption) {
    HWND handle = NewHandle();
    m_windows.push_back(ForeignWindow{handle, className, created, destroyed, {}, "", caption});
    return handle;
}

ForeignWindow* Screen::Window(HWND handle) {
    for (ForeignWindow& window : m_windows) {
        if (window.handle == handle)
            return &window;
    }
    return nullptr;
}

ForeignWindow* Screen::FindLiveWindow(const std::string& className, Millis now) {
    for (ForeignWindow& window : m_windows) {
        if (Lower(window.className) == Lower(className) && window.created <= now &&
            now < window.destroyed)
            return &window;
    }
    return nullptr;
}

DialogRecord* Screen::DialogOf(HWND handle) {
    for (DialogRecord& dialog : m_dialogs) {
        if (dialog.handle == handle && handle)
            return &dialog;
    }
    return nullptr;
}

Control* Screen::ControlOf(HWND handle, DialogRecord** owner) {
    // Control handles are the dialog's handle plus the control's index + 1.
    for (DialogRecord& dialog : m_dialogs) {
        auto base = reinterpret_cast<std::uintptr_t>(dialog.handle);
        auto value = reinterpret_cast<std::uintptr_t>(handle);
        if (value > base && value <= base + dialog.controls.size()) {
            if (owner)
                *owner = &dialog;
            return &dialog.controls[value - base - 1];
        }
    }
    return nullptr;
}

} // namespace platform::sim
