#include "settings/settings_reader.h"

#include "settings/policy.h"
#include "settings/value_decode.h"

SettingsReader::SettingsReader(const char* vendor, const char* application, const char* section)
    : m_strVendor(vendor), m_strApplication(application), m_strSection(section) {}

SettingsReader::Opened SettingsReader::OpenSection(platform::registry::Key* key) const {
    platform::registry::Key software;
    platform::registry::Key vendor;
    platform::registry::Key application;
    if (!software.OpenSoftware())
        return Opened::kFailed;
    // A key that cannot be opened for reading is taken as missing: Kelvara would create it, and
    // until then every value has its default.
    if (!vendor.OpenForReading(software, m_strVendor) ||
        !application.OpenForReading(vendor, m_strApplication) ||
        !key->OpenForReading(application, m_strSection))
        return Opened::kMissing;
    return Opened::kOpen;
}

SettingsStore::Lookup SettingsReader::OpenForRead(platform::registry::Key* key) const {
    switch (OpenSection(key)) {
    case Opened::kMissing:
        return SettingsStore::Lookup::kAbsent;
    case Opened::kFailed:
        return SettingsStore::Lookup::kUnreadable;
    case Opened::kOpen:
        break;
    }
    return SettingsStore::Lookup::kStored;
}

SettingsStore::Lookup SettingsReader::ReadString(const char* name, CString* value) const {
    platform::registry::Key key;
    SettingsStore::Lookup opened = OpenForRead(&key);
    return opened == SettingsStore::Lookup::kStored ? settings::ReadStringValue(key, name, value)
                                                    : opened;
}

SettingsStore::Lookup SettingsReader::ReadInt(const char* name, unsigned* value) const {
    platform::registry::Key key;
    SettingsStore::Lookup opened = OpenForRead(&key);
    return opened == SettingsStore::Lookup::kStored ? settings::ReadIntValue(key, name, value)
                                                    : opened;
}

bool SettingsReader::ReadPolicyString(const char* name, CString* value) const {
    return settings::ReadPolicyString(m_strVendor, m_strApplication, m_strSection, name, value);
}

bool SettingsReader::ReadPolicyInt(const char* name, unsigned* value) const {
    return settings::ReadPolicyInt(m_strVendor, m_strApplication, m_strSection, name, value);
}
