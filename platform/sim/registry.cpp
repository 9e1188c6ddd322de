// The registry calls, served from the simulated desktop's in-memory keys.
#include "platform/registry.h"

#include <cstring>

#include "platform/sim/desktop.h"

namespace registry {
namespace {

sim::RegistryKey* Node(Key key) {
    return static_cast<sim::RegistryKey*>(key);
}

} // namespace

bool OpenSoftware(Key* key) {
    sim::Desktop& desktop = sim::Desktop::Current();
    // Every open asks for write access too, so a read-only store cannot be opened at all.
    if (desktop.Fails(sim::Op::kRegOpen) || desktop.softwareUnreachable || desktop.registryReadOnly)
        return false;
    auto found = desktop.Root().subkeys.find("software");
    if (found == desktop.Root().subkeys.end())
        return false;
    *key = &found->second;
    return true;
}

bool CreateSubKey(Key parent, const char* name, Key* key) {
    sim::Desktop& desktop = sim::Desktop::Current();
    if (desktop.Fails(sim::Op::kRegCreate))
        return false;
    std::string lower = sim::Lower(name);
    auto& subkeys = Node(parent)->subkeys;
    auto found = subkeys.find(lower);
    if (found == subkeys.end()) {
        if (desktop.refuseCreate.count(lower) || lower.empty())
            return false;
        found = subkeys.emplace(lower, sim::RegistryKey{}).first;
    }
    *key = &found->second;
    return true;
}

void Close(Key) {}

Result QueryValue(Key key, const char* name, std::uint32_t* type, void* data, std::uint32_t* size) {
    if (sim::Desktop::Current().Fails(sim::Op::kRegQuery))
        return Result::kFailed;
    auto& values = Node(key)->values;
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

bool SetValue(Key key, const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
    sim::Desktop& desktop = sim::Desktop::Current();
    std::string lower = sim::Lower(name);
    if (desktop.Fails(sim::Op::kRegSet) || desktop.refuseWrite.count(lower))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Node(key)->values[lower] = sim::RegistryValue{type, {bytes, bytes + size}};
    ++desktop.registryWrites;
    return true;
}

} // namespace registry
