#include "platform/sim/desktop.h"

#include <cstdio>
#include <cstdlib>

namespace sim {
namespace {

Desktop* g_current = nullptr; // the desktop of the running test

std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty())
                parts.push_back(Lower(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(Lower(part));
    return parts;
}

} // namespace

std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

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

Desktop::Desktop() {
    if (g_current) {
        std::fputs("sim::Desktop: only one simulated desktop may exist at a time\n", stderr);
        std::abort();
    }
    g_current = this;
    m_hkcu.subkeys["software"];
}

Desktop::~Desktop() {
    g_current = nullptr;
}

Desktop& Desktop::Current() {
    if (!g_current)
        std::abort();
    return *g_current;
}

void Desktop::SetValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                       std::vector<std::uint8_t> data) {
    RegistryKey* key = &m_hkcu;
    for (const std::string& part : SplitKeyPath(keyPath))
        key = &key->subkeys[part];
    key->values[Lower(name)] = RegistryValue{type, std::move(data)};
}

void Desktop::SetString(const std::string& keyPath, const std::string& name,
                        const std::string& text) {
    std::vector<std::uint8_t> data = Bytes(text);
    data.push_back(0);
    SetValue(keyPath, name, 1, std::move(data));
}

void Desktop::SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value) {
    SetValue(keyPath, name, 4,
             {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
              static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

std::optional<RegistryValue> Desktop::Value(const std::string& keyPath,
                                            const std::string& name) const {
    const RegistryKey* key = &m_hkcu;
    for (const std::string& part : SplitKeyPath(keyPath)) {
        auto found = key->subkeys.find(part);
        if (found == key->subkeys.end())
            return std::nullopt;
        key = &found->second;
    }
    auto value = key->values.find(Lower(name));
    if (value == key->values.end())
        return std::nullopt;
    return value->second;
}

std::optional<std::string> Desktop::String(const std::string& keyPath,
                                           const std::string& name) const {
    auto value = Value(keyPath, name);
    if (!value || value->type != 1 || value->data.empty() || value->data.back() != 0)
        return std::nullopt;
    return std::string(value->data.begin(), value->data.end() - 1);
}

std::optional<std::uint32_t> Desktop::Dword(const std::string& keyPath,
                                            const std::string& name) const {
    auto value = Value(keyPath, name);
    if (!value || value->type != 4 || value->data.size() != 4)
        return std::nullopt;
    const auto& d = value->data;
    return std::uint32_t{d[0]} | std::uint32_t{d[1]} << 8 | std::uint32_t{d[2]} << 16 |
           std::uint32_t{d[3]} << 24;
}

bool Desktop::KeyExists(const std::string& keyPath) const {
    const RegistryKey* key = &m_hkcu;
    for (const std::string& part : SplitKeyPath(keyPath)) {
        auto found = key->subkeys.find(part);
        if (found == key->subkeys.end())
            return false;
        key = &found->second;
    }
    return true;
}

void Desktop::AddFile(const std::string& path, std::vector<std::uint8_t> bytes) {
    SimFile file;
    file.bytes = std::move(bytes);
    m_files[Lower(path)] = std::move(file);
}

void Desktop::AddFolder(const std::string& path) {
    SimFile folder;
    folder.folder = true;
    m_files[Lower(path)] = folder;
}

SimFile* Desktop::File(const std::string& path) {
    auto found = m_files.find(Lower(path));
    return found == m_files.end() ? nullptr : &found->second;
}

bool Desktop::RemoveFile(const std::string& path) {
    return m_files.erase(Lower(path)) > 0;
}

std::vector<std::string> Desktop::FilePaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : m_files)
        paths.push_back(entry.first);
    return paths;
}

HWND Desktop::AddWindow(const std::string& className, Millis created, Millis destroyed) {
    HWND handle = NewHandle();
    m_windows.push_back(ForeignWindow{handle, className, created, destroyed, {}, ""});
    return handle;
}

ForeignWindow* Desktop::Window(HWND handle) {
    for (ForeignWindow& window : m_windows) {
        if (window.handle == handle)
            return &window;
    }
    return nullptr;
}

ForeignWindow* Desktop::FindLiveWindow(const std::string& className) {
    for (ForeignWindow& window : m_windows) {
        if (Lower(window.className) == Lower(className) && window.created <= m_now &&
            m_now < window.destroyed)
            return &window;
    }
    return nullptr;
}

bool Desktop::Fails(Op op) {
    int call = ++calls[op];
    auto planned = failOnCall.find(op);
    bool fails = planned != failOnCall.end() && planned->second == call;
    faultsFired += fails ? 1 : 0;
    return fails;
}

void Desktop::At(Millis time, Action action, int control, int arg) {
    m_events.push_back(
        Event{time, NextSequence(), Event::kUser, nullptr, 0, action, control, arg});
}

DialogRecord* Desktop::Launcher() {
    return m_dialogs.empty() ? nullptr : &m_dialogs.front();
}

DialogRecord* Desktop::DialogOf(HWND handle) {
    for (DialogRecord& dialog : m_dialogs) {
        if (dialog.handle == handle && handle)
            return &dialog;
    }
    return nullptr;
}

Control* Desktop::ControlOf(HWND handle, DialogRecord** owner) {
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

} // namespace sim
