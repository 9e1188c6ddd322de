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
    sim::Hive& hive = sim::TheHive();
    // Every open asks for write access too, so a read-only store cannot be opened at all.
    if (sim::TheFaults().Fails(sim::Op::kRegOpen) || hive.softwareUnreachable ||
        hive.registryReadOnly) {
        sim::TheSession().lastError = 5;
        return false;
    }
    auto found = hive.Root().subkeys.find("software");
    if (found == hive.Root().subkeys.end())
        return false;
    m_handle = &found->second;
    ++hive.openKeys;
    return true;
}

bool Key::Create(const Key& parent, const char* name) {
    Close();
    sim::Hive& hive = sim::TheHive();
    if (!parent.m_handle || sim::TheFaults().Fails(sim::Op::kRegCreate)) {
        sim::TheSession().lastError = 5;
        return false;
    }
    std::string lower = sim::Lower(name);
    if (lower.empty()) {
        // As RegCreateKeyEx does: an empty name opens the parent key itself.
        m_handle = parent.m_handle;
        ++hive.openKeys;
        return true;
    }
    auto& subkeys = Node(parent.m_handle)->subkeys;
    auto found = subkeys.find(lower);
    if (found == subkeys.end()) {
        if (hive.refuseCreate.count(lower))
            return false;
        found = subkeys.emplace(lower, sim::RegistryKey{}).first;
    }
    m_handle = &found->second;
    ++hive.openKeys;
    return true;
}

bool Key::OpenForReading(const Key& parent, const char* name) {
    Close();
    sim::Hive& hive = sim::TheHive();
    if (!parent.m_handle || sim::TheFaults().Fails(sim::Op::kRegOpen))
        return false;
    auto& subkeys = Node(parent.m_handle)->subkeys;
    auto found = subkeys.find(sim::Lower(name));
    if (found == subkeys.end())
        return false;
    m_handle = &found->second;
    ++hive.openKeys;
    return true;
}

void Key::Close() {
    if (m_handle)
        --sim::TheHive().openKeys;
    m_handle = nullptr;
}

Result Key::QueryValue(const char* name, std::uint32_t* type, void* data,
                       std::uint32_t* size) const {
    if (sim::TheFaults().Fails(sim::Op::kRegQuery))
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
    sim::Hive& hive = sim::TheHive();
    std::string lower = sim::Lower(name);
    if (sim::TheFaults().Fails(sim::Op::kRegSet) || hive.refuseWrite.count(lower)) {
        sim::TheSession().lastError = 5;
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Node(m_handle)->values[lower] = sim::RegistryValue{type, {bytes, bytes + size}};
    ++hive.registryWrites;
    return true;
}

bool Key::DeleteValue(const char* name) {
    sim::Hive& hive = sim::TheHive();
    std::string lower = sim::Lower(name);
    if (sim::TheFaults().Fails(sim::Op::kRegSet) || hive.refuseWrite.count(lower)) {
        sim::TheSession().lastError = 5;
        return false;
    }
    if (Node(m_handle)->values.erase(lower))
        ++hive.registryWrites;
    return true;
}

} // namespace registry
