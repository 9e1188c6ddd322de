// The simulated registry: the keys and values below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE,
// and what a test makes of them (unreachable, read-only, keys that cannot be made, values that
// cannot be written). The machine's keys are set by the test, as an administrator would; the
// program only reads them.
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
    // data holds UTF-16LE, as another tool's W call stores it; the program's values are ANSI.
    bool wide = false;
};

struct RegistryKey {
    std::string name;                            // as it was made; the map's key is lower case
    std::map<std::string, RegistryKey> subkeys;  // names in lower case
    std::map<std::string, RegistryValue> values; // names in lower case
    bool machine = false;                        // below HKEY_LOCAL_MACHINE: read only
};

class Hive {
public:
    Hive();

    // Paths below HKEY_CURRENT_USER, backslash-separated, any letter case.
    void SetValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                  std::vector<std::uint8_t> data);
    void SetString(const std::string& keyPath, const std::string& name, const std::string& text);
    void SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value);
    // A REG_SZ as another program's RegSetValueExW stores it: any UTF-16, with its zero unit.
    void SetWideString(const std::string& keyPath, const std::string& name,
                       const std::u16string& text);
    std::optional<RegistryValue> Value(const std::string& keyPath, const std::string& name) const;
    std::optional<std::string> String(const std::string& keyPath, const std::string& name) const;
    std::optional<std::uint32_t> Dword(const std::string& keyPath, const std::string& name) const;
    bool KeyExists(const std::string& keyPath) const;

    // The same below HKEY_LOCAL_MACHINE, in its 64-bit view; the 32-bit view of a path below
    // Software is Software\Wow6432Node, as on 64-bit Windows.
    void SetMachineValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                         std::vector<std::uint8_t> data);
    void SetMachineString(const std::string& keyPath, const std::string& name,
                          const std::string& text);
    void SetMachineWideString(const std::string& keyPath, const std::string& name,
                              const std::u16string& text);
    void SetMachineDword(const std::string& keyPath, const std::string& name, std::uint32_t value);
    bool MachineKeyExists(const std::string& keyPath) const;

    bool softwareUnreachable = false;        // HKCU\Software cannot be opened
    bool registryReadOnly = false;           // Software opens for reading only
    std::set<std::string> refuseCreate;      // key names (lower case) that cannot be created
    std::set<std::string> refuseWrite;       // value names (lower case) whose writes fail
    std::set<std::string> refuseRead;        // value names (lower case) whose reads fail, HKCU's
    std::set<std::string> refuseMachineOpen; // machine key paths (lower case) whose open fails
    int registryWrites = 0;
    int openKeys = 0; // registry keys open right now

    RegistryKey& Root() { return m_hkcu; }
    RegistryKey& MachineRoot() { return m_hklm; }

private:
    RegistryKey m_hkcu;
    RegistryKey m_hklm;
};

} // namespace platform::sim
