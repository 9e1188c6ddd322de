#include "settings/settings_store.h"

#include "settings/value_decode.h"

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
    return settings::ReadStringValue(key, name, value);
}

SettingsStore::Lookup SettingsStore::ReadInt(const char* section, const char* name,
                                             unsigned* value) const {
    registry::Key key;
    if (!OpenSection(section, &key))
        return Lookup::kUnreadable;
    return settings::ReadIntValue(key, name, value);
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
