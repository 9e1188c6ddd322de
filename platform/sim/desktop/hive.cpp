#include "platform/sim/desktop/hive.h"

#include "platform/sim/desktop/text.h"

namespace platform::sim {
namespace {

// The levels of a key path as spelled; the keys are found by their lower-case forms.
std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

void Put(RegistryKey* root, const std::string& keyPath, const std::string& name, std::uint32_t type,
         std::vector<std::uint8_t> data) {
    RegistryKey* key = root;
    for (const std::string& part : SplitKeyPath(keyPath)) {
        key = &key->subkeys[Lower(part)];
        key->machine = root->machine;
        if (key->name.empty())
            key->name = part;
    }
    key->values[Lower(name)] = RegistryValue{type, std::move(data)};
}

std::vector<std::uint8_t> StringBytes(const std::string& text) {
    std::vector<std::uint8_t> data = Bytes(text);
    data.push_back(0);
    return data;
}

std::vector<std::uint8_t> WideBytes(const std::u16string& text) {
    std::vector<std::uint8_t> data;
    for (char16_t unit : text) {
        data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    data.push_back(0);
    data.push_back(0);
    return data;
}

std::vector<std::uint8_t> DwordBytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

const RegistryKey* Find(const RegistryKey& root, const std::string& keyPath) {
    const RegistryKey* key = &root;
    for (const std::string& part : SplitKeyPath(keyPath)) {
        auto found = key->subkeys.find(Lower(part));
        if (found == key->subkeys.end())
            return nullptr;
        key = &found->second;
    }
    return key;
}

} // namespace

Hive::Hive() {
    m_hkcu.subkeys["software"].name = "Software";
    m_hklm.machine = true;
    m_hklm.subkeys["software"].machine = true;
    m_hklm.subkeys["software"].name = "SOFTWARE";
}

void Hive::SetValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                    std::vector<std::uint8_t> data) {
    Put(&m_hkcu, keyPath, name, type, std::move(data));
}

void Hive::SetString(const std::string& keyPath, const std::string& name, const std::string& text) {
    SetValue(keyPath, name, 1, StringBytes(text));
}

void Hive::SetWideString(const std::string& keyPath, const std::string& name,
                         const std::u16string& text) {
    SetValue(keyPath, name, 1, WideBytes(text));
    const_cast<RegistryKey*>(Find(m_hkcu, keyPath))->values.find(Lower(name))->second.wide = true;
}

void Hive::SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value) {
    SetValue(keyPath, name, 4, DwordBytes(value));
}

void Hive::SetMachineValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                           std::vector<std::uint8_t> data) {
    Put(&m_hklm, keyPath, name, type, std::move(data));
}

void Hive::SetMachineWideString(const std::string& keyPath, const std::string& name,
                                const std::u16string& text) {
    SetMachineValue(keyPath, name, 1, WideBytes(text));
    const_cast<RegistryKey*>(Find(m_hklm, keyPath))->values.find(Lower(name))->second.wide = true;
}

void Hive::SetMachineString(const std::string& keyPath, const std::string& name,
                            const std::string& text) {
    SetMachineValue(keyPath, name, 1, StringBytes(text));
}

void Hive::SetMachineDword(const std::string& keyPath, const std::string& name,
                           std::uint32_t value) {
    SetMachineValue(keyPath, name, 4, DwordBytes(value));
}

bool Hive::MachineKeyExists(const std::string& keyPath) const {
    return Find(m_hklm, keyPath) != nullptr;
}

std::optional<RegistryValue> Hive::Value(const std::string& keyPath,
                                         const std::string& name) const {
    const RegistryKey* key = Find(m_hkcu, keyPath);
    if (!key)
        return std::nullopt;
    auto value = key->values.find(Lower(name));
    if (value == key->values.end())
        return std::nullopt;
    return value->second;
}

std::optional<std::string> Hive::String(const std::string& keyPath, const std::string& name) const {
    auto value = Value(keyPath, name);
    if (!value || value->type != 1 || value->data.empty() || value->data.back() != 0)
        return std::nullopt;
    return std::string(value->data.begin(), value->data.end() - 1);
}

std::optional<std::uint32_t> Hive::Dword(const std::string& keyPath,
                                         const std::string& name) const {
    auto value = Value(keyPath, name);
    if (!value || value->type != 4 || value->data.size() != 4)
        return std::nullopt;
    const auto& d = value->data;
    return std::uint32_t{d[0]} | std::uint32_t{d[1]} << 8 | std::uint32_t{d[2]} << 16 |
           std::uint32_t{d[3]} << 24;
}

bool Hive::KeyExists(const std::string& keyPath) const {
    return Find(m_hkcu, keyPath) != nullptr;
}

} // namespace platform::sim
