// The registry calls, served from the simulated desktop's in-memory keys.
#include "platform/registry.h"

#include <cstring>

#include "platform/sim/desktop.h"

namespace registry {
namespace {

sim::RegistryKey* Node(void* handle) {
    return static_cast<sim::RegistryKey*>(handle);
}

} // namespace

bool Key::OpenSoftware() {
    Close();
    sim::Desktop& desktop = sim::Desktop::Current();
    // Every open asks for write access too, so a read-only store cannot be opened at all.
    if (desktop.Fails(sim::Op::kRegOpen) || desktop.softwareUnreachable ||
        desktop.registryReadOnly) {
        desktop.lastError = 5;
        return false;
    }
    auto found = desktop.Root().subkeys.find("software");
    if (found == desktop.Root().subkeys.end())
        return false;
    m_handle = &found->second;
    ++desktop.openKeys;
    return true;
}

bool Key::Create(const Key& parent, const char* name) {
    Close();
    sim::Desktop& desktop = sim::Desktop::Current();
    if (!parent.m_handle || desktop.Fails(sim::Op::kRegCreate)) {
        desktop.lastError = 5;
        return false;
    }
    std::string lower = sim::Lower(name);
    if (lower.empty()) {
        // As RegCreateKeyEx does: an empty name opens the parent key itself.
        m_handle = parent.m_handle;
        ++desktop.openKeys;
        return true;
    }
    auto& subkeys = Node(parent.m_handle)->subkeys;
    auto found = subkeys.find(lower);
    if (found == subkeys.end()) {
        if (desktop.refuseCreate.count(lower))
            return false;
        found = subkeys.emplace(lower, sim::RegistryKey{}).first;
    }
    m_handle = &found->second;
    ++desktop.openKeys;
    return true;
}

bool Key::OpenForReading(const Key& parent, const char* name) {
    Close();
    sim::Desktop& desktop = sim::Desktop::Current();
    if (!parent.m_handle || desktop.Fails(sim::Op::kRegOpen))
        return false;
    auto& subkeys = Node(parent.m_handle)->subkeys;
    auto found = subkeys.find(sim::Lower(name));
    if (found == subkeys.end())
        return false;
    m_handle = &found->second;
    ++desktop.openKeys;
    return true;
}

void Key::Close() {
    if (m_handle)
        --sim::Desktop::Current().openKeys;
    m_handle = nullptr;
}

Result Key::QueryValue(const char* name, std::uint32_t* type, void* data,
                       std::uint32_t* size) const {
    if (sim::Desktop::Current().Fails(sim::Op::kRegQuery))
        return Result::kFailed;
    auto& values = Node(m_handle)->values;
    auto found = values.find(sim::Lower(name));
    if (found == values.end())
        return Result::kNotFound;
    const sim::RegistryValue& value = found->second;
    auto needed = static_cast<std::uint32_t>(value.data.size());
    *type = value.type;
    if (!data) {
        *size = needed;
        return Result::kOk;
    }
    if (*size < needed) {
        *size = needed;
        return Result::kMoreData;
    }
    if (needed)
        std::memcpy(data, value.data.data(), needed);
    *size = needed;
    return Result::kOk;
}

bool Key::SetValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
    sim::Desktop& desktop = sim::Desktop::Current();
    std::string lower = sim::Lower(name);
    if (desktop.Fails(sim::Op::kRegSet) || desktop.refuseWrite.count(lower)) {
        desktop.lastError = 5;
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Node(m_handle)->values[lower] = sim::RegistryValue{type, {bytes, bytes + size}};
    ++desktop.registryWrites;
    return true;
}

bool Key::DeleteValue(const char* name) {
    sim::Desktop& desktop = sim::Desktop::Current();
    std::string lower = sim::Lower(name);
    if (desktop.Fails(sim::Op::kRegSet) || desktop.refuseWrite.count(lower)) {
        desktop.lastError = 5;
        return false;
    }
    if (Node(m_handle)->values.erase(lower))
        ++desktop.registryWrites;
    return true;
}

} // namespace registry
