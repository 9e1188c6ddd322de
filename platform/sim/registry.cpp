// The registry calls, served from the simulated desktop's in-memory keys.
#include "platform/registry.h"

#include <cstring>

#include "platform/sim/desktop.h"

namespace platform::registry {
namespace {

platform::sim::RegistryKey* Node(void* handle) {
    return static_cast<platform::sim::RegistryKey*>(handle);
}

// A write or delete the test planned to fail: refused as Win32 refuses it, access denied.
bool WriteRefused(const platform::sim::Hive& hive, const std::string& lowerName) {
    if (!platform::sim::TheFaults().Fails(platform::sim::Op::kRegSet) &&
        !hive.refuseWrite.count(lowerName))
        return false;
    platform::sim::TheSession().lastError = 5;
    return true;
}

} // namespace

bool Key::OpenSoftware() {
    Close();
    platform::sim::Hive& hive = platform::sim::TheHive();
    // Every open asks for write access too, so a read-only store cannot be opened at all.
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kRegOpen) || hive.softwareUnreachable ||
        hive.registryReadOnly) {
        platform::sim::TheSession().lastError = 5;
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
    platform::sim::Hive& hive = platform::sim::TheHive();
    if (!parent.m_handle || platform::sim::TheFaults().Fails(platform::sim::Op::kRegCreate)) {
        platform::sim::TheSession().lastError = 5;
        return false;
    }
    std::string lower = platform::sim::Lower(name);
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
        found = subkeys.emplace(lower, platform::sim::RegistryKey{}).first;
    }
    m_handle = &found->second;
    ++hive.openKeys;
    return true;
}

bool Key::OpenForReading(const Key& parent, const char* name) {
    Close();
    platform::sim::Hive& hive = platform::sim::TheHive();
    if (!parent.m_handle || platform::sim::TheFaults().Fails(platform::sim::Op::kRegOpen))
        return false;
    auto& subkeys = Node(parent.m_handle)->subkeys;
    auto found = subkeys.find(platform::sim::Lower(name));
    if (found == subkeys.end())
        return false;
    m_handle = &found->second;
    ++hive.openKeys;
    return true;
}

void Key::Close() {
    if (m_handle)
        --platform::sim::TheHive().openKeys;
    m_handle = nullptr;
}

Result Key::QueryValue(const char* name, std::uint32_t* type, void* data,
                       std::uint32_t* size) const {
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kRegQuery))
        return Result::kFailed;
    auto& values = Node(m_handle)->values;
    auto found = values.find(platform::sim::Lower(name));
    if (found == values.end())
        return Result::kNotFound;
    const platform::sim::RegistryValue& value = found->second;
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
    platform::sim::Hive& hive = platform::sim::TheHive();
    std::string lower = platform::sim::Lower(name);
    if (WriteRefused(hive, lower))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Node(m_handle)->values[lower] = platform::sim::RegistryValue{type, {bytes, bytes + size}};
    ++hive.registryWrites;
    return true;
}

bool Key::DeleteValue(const char* name) {
    platform::sim::Hive& hive = platform::sim::TheHive();
    std::string lower = platform::sim::Lower(name);
    if (WriteRefused(hive, lower))
        return false;
    if (Node(m_handle)->values.erase(lower))
        ++hive.registryWrites;
    return true;
}

} // namespace platform::registry
