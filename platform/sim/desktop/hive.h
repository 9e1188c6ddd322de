// The simulated registry: the keys and values below HKEY_CURRENT_USER, and what a test makes of
// them (unreachable, read-only, keys that cannot be made, values that cannot be written).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform::sim {

struct RegistryValue {
    std::uint32_t type;
    std::vector<std::uint8_t> data;
};

struct RegistryKey {
    std::map<std::string, RegistryKey> subkeys;  // names in lower case
    std::map<std::string, RegistryValue> values; // names in lower case
};

class Hive {
public:
    Hive() { m_hkcu.subkeys["software"]; }

    // Paths below HKEY_CURRENT_USER, backslash-separated, any letter case.
    void SetValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                  std::vector<std::uint8_t> data);
    void SetString(const std::string& keyPath, const std::string& name, const std::string& text);
    void SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value);
    std::optional<RegistryValue> Value(const std::string& keyPath, const std::string& name) const;
    std::optional<std::string> String(const std::string& keyPath, const std::string& name) const;
    std::optional<std::uint32_t> Dword(const std::string& keyPath, const std::string& name) const;
    bool KeyExists(const std::string& keyPath) const;

    bool softwareUnreachable = false;   // HKCU\Software cannot be opened
    bool registryReadOnly = false;      // Software opens for reading only
    std::set<std::string> refuseCreate; // key names (lower case) that cannot be created
    std::set<std::string> refuseWrite;  // value names (lower case) whose writes fail
    int registryWrites = 0;
    int openKeys = 0; // registry keys open right now

    RegistryKey& Root() { return m_hkcu; }

private:
    const RegistryKey* Find(const std::string& keyPath) const;

    RegistryKey m_hkcu;
};

} // namespace platform::sim
