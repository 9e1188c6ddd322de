#include "settings/settings_store.h"

#include <cstdlib>
#include <cstring>

void SettingsStore::SetRoot(const char* vendor, const char* application) {
    m_strVendor = vendor;
    m_strApplication = application;
    m_bRootSet = true;
}

bool SettingsStore::OpenSection(const char* section, registry::Key* key) const {
    if (!m_bRootSet)
        return false;
    registry::Key software;
    registry::Key vendor;
    registry::Key application;
    return software.OpenSoftware() && vendor.Create(software, m_strVendor) &&
           application.Create(vendor, m_strApplication) && key->Create(application, section);
}

SettingsStore::Lookup SettingsStore::ReadString(const char* section, const char* name,
                                                CString* value) const {
    registry::Key key;
    if (!OpenSection(section, &key))
        return Lookup::kUnreadable;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    registry::Result sized = key.QueryValue(name, &type, nullptr, &size);
    if (sized == registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (sized != registry::Result::kOk)
        return Lookup::kUnreadable;
    if (type != registry::kString)
        return Lookup::kWrongType;
    // One spare zero byte ends a value that was stored without its own.
    char* buffer = static_cast<char*>(std::calloc(std::size_t{size} + 1, 1));
    if (!buffer)
        std::abort();
    std::uint32_t read = size;
    Lookup found = Lookup::kUnreadable;
    registry::Result result = key.QueryValue(name, &type, buffer, &read);
    if (result == registry::Result::kOk && type == registry::kString) {
        *value = CString(buffer, std::strlen(buffer));
        found = Lookup::kStored;
    } else if (result == registry::Result::kOk) {
        found = Lookup::kWrongType; // replaced between the two reads
    } else if (result == registry::Result::kNotFound) {
        found = Lookup::kAbsent;
    }
    std::free(buffer);
    return found;
}

SettingsStore::Lookup SettingsStore::ReadInt(const char* section, const char* name,
                                             unsigned* value) const {
    registry::Key key;
    if (!OpenSection(section, &key))
        return Lookup::kUnreadable;
    unsigned char bytes[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof bytes;
    registry::Result result = key.QueryValue(name, &type, bytes, &size);
    if (result == registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (result == registry::Result::kFailed)
        return Lookup::kUnreadable;
    if (result != registry::Result::kOk || type != registry::kDword || size != sizeof bytes)
        return Lookup::kWrongType;
    *value = unsigned{bytes[0]} | unsigned{bytes[1]} << 8 | unsigned{bytes[2]} << 16 |
             unsigned{bytes[3]} << 24;
    return Lookup::kStored;
}

CString SettingsStore::GetString(const char* section, const char* name, const char* def) const {
    CString value(def);
    ReadString(section, name, &value);
    return value;
}

unsigned SettingsStore::GetInt(const char* section, const char* name, unsigned def) const {
    unsigned value = def;
    ReadInt(section, name, &value);
    return value;
}

bool SettingsStore::WriteString(const char* section, const char* name, const char* value) const {
    registry::Key key;
    if (!OpenSection(section, &key))
        return false;
    auto size = static_cast<std::uint32_t>(std::strlen(value) + 1);
    return key.SetValue(name, registry::kString, value, size);
}

bool SettingsStore::WriteInt(const char* section, const char* name, unsigned value) const {
    registry::Key key;
    if (!OpenSection(section, &key))
        return false;
    unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return key.SetValue(name, registry::kDword, bytes, sizeof bytes);
}
