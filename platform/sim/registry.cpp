// The registry calls, served from the simulated desktop's in-memory keys.
#include "platform/registry.h"
#include "platform/text_conversion.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sim/desktop.h"

namespace platform::registry {
namespace {

platform::sim::RegistryKey* Node(void* handle) {
    return static_cast<platform::sim::RegistryKey*>(handle);
}

// The levels of a key name as spelled; "a\\b" is two levels, as the registry reads it.
std::vector<std::string> Levels(const char* name) {
    std::vector<std::string> levels;
    std::string level;
    for (const char* c = name; *c; ++c) {
        if (*c == '\\') {
            levels.push_back(level);
            level.clear();
        } else {
            level += *c;
        }
    }
    levels.push_back(level);
    return levels;
}

// The existing key below start, or null.
platform::sim::RegistryKey* Walk(platform::sim::RegistryKey* start, const char* name) {
    for (const std::string& level : Levels(name)) {
        auto found = start->subkeys.find(platform::sim::Lower(level));
        if (found == start->subkeys.end())
            return nullptr;
        start = &found->second;
    }
    return start;
}

// A write or delete the test planned to fail: refused as Win32 refuses it, access denied.
bool WriteRefused(const platform::sim::Hive& hive, const platform::sim::RegistryKey& key,
                  const std::string& lowerName) {
    // A machine key is only ever opened for reading: Win32 refuses before any write is tried.
    if (key.machine) {
        platform::sim::TheSession().lastError = 5;
        return true;
    }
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

bool Key::OpenUserKey(const char* path) {
    Close();
    platform::sim::Hive& hive = platform::sim::TheHive();
    // Write access is asked for: a read-only store refuses it at every level below Software, as
    // the access it inherits from Software would.
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kRegOpen) || hive.softwareUnreachable ||
        hive.registryReadOnly) {
        platform::sim::TheSession().lastError = 5;
        return false;
    }
    platform::sim::RegistryKey* key = Walk(&hive.Root(), path);
    if (!key) {
        platform::sim::TheSession().lastError = 2;
        return false;
    }
    m_handle = key;
    ++hive.openKeys;
    return true;
}

bool Key::Create(const Key& parent, const char* name) {
    Close();
    platform::sim::Hive& hive = platform::sim::TheHive();
    if (!parent.m_handle || Node(parent.m_handle)->machine ||
        platform::sim::TheFaults().Fails(platform::sim::Op::kRegCreate)) {
        platform::sim::TheSession().lastError = 5;
        return false;
    }
    if (!*name) {
        // As RegCreateKeyEx does: an empty name opens the parent key itself.
        m_handle = parent.m_handle;
        ++hive.openKeys;
        return true;
    }
    platform::sim::RegistryKey* key = Node(parent.m_handle);
    for (const std::string& spelled : Levels(name)) {
        std::string level = platform::sim::Lower(spelled);
        auto found = key->subkeys.find(level);
        if (found == key->subkeys.end()) {
            if (hive.refuseCreate.count(level))
                return false;
            found = key->subkeys.emplace(level, platform::sim::RegistryKey{}).first;
            found->second.name = spelled;
        }
        key = &found->second;
    }
    m_handle = key;
    ++hive.openKeys;
    return true;
}

bool Key::OpenForReading(const Key& parent, const char* name) {
    Close();
    platform::sim::Hive& hive = platform::sim::TheHive();
    if (!parent.m_handle || platform::sim::TheFaults().Fails(platform::sim::Op::kRegOpen))
        return false;
    platform::sim::RegistryKey* key = Walk(Node(parent.m_handle), name);
    if (!key)
        return false;
    m_handle = key;
    ++hive.openKeys;
    return true;
}

bool Key::OpenMachineForReading(const char* path, MachineView view) {
    Close();
    platform::sim::Hive& hive = platform::sim::TheHive();
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kRegOpenMachine) ||
        hive.refuseMachineOpen.count(platform::sim::Lower(path))) {
        platform::sim::TheSession().lastError = 5;
        return false;
    }
    std::string lower = platform::sim::Lower(path);
    // The 32-bit view of Software is its Wow6432Node subkey, as on 64-bit Windows.
    const std::string software = "software\\";
    if (view == MachineView::k32Bit && lower.compare(0, software.size(), software) == 0)
        lower.insert(software.size(), "wow6432node\\");
    platform::sim::RegistryKey* key = Walk(&hive.MachineRoot(), lower.c_str());
    if (!key) {
        platform::sim::TheSession().lastError = 2;
        return false;
    }
    m_handle = key;
    ++hive.openKeys;
    return true;
}

void Key::Close() {
    if (m_handle)
        --platform::sim::TheHive().openKeys;
    m_handle = nullptr;
}

namespace {

// A value stored as UTF-16, in the ANSI code page, up to its first zero unit.
CString WideValueText(const platform::sim::RegistryValue& value, bool* exact) {
    std::vector<char16_t> units;
    for (std::size_t i = 0; i + 1 < value.data.size(); i += 2) {
        auto unit = static_cast<char16_t>(value.data[i] | value.data[i + 1] << 8);
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return AnsiMarked(units.data(), units.size(), exact);
}

// What the system's A call hands back for a value stored as UTF-16: Windows' best fit, as far as
// the tests' characters go (omega as O, e acute as e), else its default character.
CString BestFitText(const platform::sim::RegistryValue& value) {
    CString text;
    for (std::size_t i = 0; i + 1 < value.data.size(); i += 2) {
        auto unit = static_cast<char16_t>(value.data[i] | value.data[i + 1] << 8);
        if (unit == 0)
            break;
        CString one;
        if (WideToAnsi(&unit, 1, &one))
            text += one;
        else
            text += unit == 0x03A9 ? "O" : unit == 0x00E9 ? "e" : "?";
    }
    return text;
}

// A read that fails: the planned fault of the next query, or a user's value whose reads fail.
bool ReadFails(void* handle, const char* name) {
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kRegQuery))
        return true;
    return !Node(handle)->machine &&
           platform::sim::TheHive().refuseRead.count(platform::sim::Lower(name)) != 0;
}

// The text value a read of UTF-16 finds: null, with *result telling why, when the read fails,
// there is no such value, or it is no text (then *result is kOk and *type tells its type).
const platform::sim::RegistryValue* TextValue(void* handle, const char* name, std::uint32_t* type,
                                              Result* result) {
    *result = Result::kFailed;
    if (ReadFails(handle, name))
        return nullptr;
    auto& values = Node(handle)->values;
    auto found = values.find(platform::sim::Lower(name));
    *result = found == values.end() ? Result::kNotFound : Result::kOk;
    if (found == values.end())
        return nullptr;
    *type = found->second.type;
    if (*type != kString && *type != kExpandString)
        return nullptr;
    return &found->second;
}

} // namespace

Result Key::QueryValue(const char* name, std::uint32_t* type, void* data,
                       std::uint32_t* size) const {
    if (ReadFails(m_handle, name))
        return Result::kFailed;
    std::string lower = platform::sim::Lower(name);
    auto& values = Node(m_handle)->values;
    auto found = values.find(lower);
    if (found == values.end())
        return Result::kNotFound;
    platform::sim::RegistryValue value = found->second;
    if (value.wide) {
        // The A call hands back its look-alike, which is all a caller of it can see.
        CString ansi = BestFitText(value);
        value.data.assign(ansi.GetString(), ansi.GetString() + ansi.GetLength() + 1);
    }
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

Result Key::QueryText(const char* name, std::uint32_t* type, CString* text, bool* exact) const {
    *exact = true;
    Result result = Result::kOk;
    const platform::sim::RegistryValue* found = TextValue(m_handle, name, type, &result);
    if (!found)
        return result;
    const platform::sim::RegistryValue& value = *found;
    if (!value.wide) {
        // The program's own values: ANSI bytes, which the system keeps as their UTF-16 form.
        std::size_t length = 0;
        while (length < value.data.size() && value.data[length] != 0)
            ++length;
        *text = CString(reinterpret_cast<const char*>(value.data.data()), length);
        return Result::kOk;
    }
    *text = WideValueText(value, exact);
    return Result::kOk;
}

Result Key::QueryWideBytes(const char* name, std::uint32_t* type, CString* bytes) const {
    Result result = Result::kOk;
    const platform::sim::RegistryValue* found = TextValue(m_handle, name, type, &result);
    if (!found)
        return result;
    const platform::sim::RegistryValue& value = *found;
    if (value.wide) {
        *bytes = CString(reinterpret_cast<const char*>(value.data.data()), value.data.size());
        return Result::kOk;
    }
    CString ansi(reinterpret_cast<const char*>(value.data.data()), value.data.size());
    int units = AnsiToWide(ansi, nullptr, 0);
    if (units < 0)
        return Result::kFailed;
    std::vector<char16_t> wide(static_cast<std::size_t>(units) + 1);
    AnsiToWide(ansi, wide.data(), units);
    *bytes = CString(reinterpret_cast<const char*>(wide.data()),
                     static_cast<std::size_t>(units) * sizeof(char16_t));
    return Result::kOk;
}

bool Key::SetWideValue(const char* name, std::uint32_t type, const CString& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.GetString());
    if (!SetValue(name, type, data, static_cast<std::uint32_t>(bytes.GetLength())))
        return false;
    Node(m_handle)->values[platform::sim::Lower(name)].wide = true;
    return true;
}

bool Key::SetValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
    platform::sim::Hive& hive = platform::sim::TheHive();
    std::string lower = platform::sim::Lower(name);
    if (WriteRefused(hive, *Node(m_handle), lower))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Node(m_handle)->values[lower] = platform::sim::RegistryValue{type, {bytes, bytes + size}};
    ++hive.registryWrites;
    return true;
}

bool Key::DeleteValue(const char* name) {
    platform::sim::Hive& hive = platform::sim::TheHive();
    std::string lower = platform::sim::Lower(name);
    if (WriteRefused(hive, *Node(m_handle), lower))
        return false;
    if (Node(m_handle)->values.erase(lower))
        ++hive.registryWrites;
    return true;
}

Result Key::EnumSubkey(std::uint32_t index, CString* name) const {
    const auto& subkeys = Node(m_handle)->subkeys;
    if (index >= subkeys.size())
        return Result::kNotFound;
    auto entry = subkeys.begin();
    std::advance(entry, index);
    // The map is ordered by the lower-case name, as the registry orders its subkeys.
    *name = entry->second.name.empty() ? entry->first.c_str() : entry->second.name.c_str();
    return Result::kOk;
}

} // namespace platform::registry
