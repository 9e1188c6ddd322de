#include "settings/settings_store.h"

#include "settings/policy.h"
#include "settings/value_decode.h"

#include <cstdlib>
#include <cstring>

void SettingsStore::SetRoot(const char* vendor, const char* application) {
    m_strVendor = vendor;
    m_strApplication = application;
    m_bRootSet = true;
}

bool SettingsStore::OpenSection(const char* section, platform::registry::Key* key) const {
    if (!m_bRootSet)
        return false;
    platform::registry::Key software;
    platform::registry::Key vendor;
    platform::registry::Key application;
    return software.OpenSoftware() && vendor.Create(software, m_strVendor) &&
           application.Create(vendor, m_strApplication) && key->Create(application, section);
}

namespace {

CString ServedKey(const char* section, const char* name) {
    return CString("\n") + section + "\\" + name + "\n";
}

} // namespace

void SettingsStore::NoteServedFromPolicy(const char* section, const char* name) const {
    if (!ServedFromPolicy(section, name))
        m_strServedFromPolicy += ServedKey(section, name);
}

bool SettingsStore::ServedFromPolicy(const char* section, const char* name) const {
    return std::strstr(m_strServedFromPolicy.GetString(), ServedKey(section, name)) != nullptr;
}

bool SettingsStore::InPolicyString(const char* section, const char* name) const {
    CString ignored;
    return ServedFromPolicy(section, name) ||
           (m_bRootSet &&
            settings::ReadPolicyString(m_strVendor, m_strApplication, section, name, &ignored));
}

bool SettingsStore::InPolicyInt(const char* section, const char* name) const {
    unsigned ignored = 0;
    return ServedFromPolicy(section, name) ||
           (m_bRootSet &&
            settings::ReadPolicyInt(m_strVendor, m_strApplication, section, name, &ignored));
}

SettingsStore::Lookup SettingsStore::ReadString(const char* section, const char* name,
                                                CString* value) const {
    if (m_bRootSet &&
        settings::ReadPolicyString(m_strVendor, m_strApplication, section, name, value)) {
        NoteServedFromPolicy(section, name);
        return Lookup::kStored;
    }
    platform::registry::Key key;
    if (!OpenSection(section, &key))
        return Lookup::kUnreadable;
    return settings::ReadStringValue(key, name, value);
}

SettingsStore::Lookup SettingsStore::ReadInt(const char* section, const char* name,
                                             unsigned* value) const {
    if (m_bRootSet &&
        settings::ReadPolicyInt(m_strVendor, m_strApplication, section, name, value)) {
        NoteServedFromPolicy(section, name);
        return Lookup::kStored;
    }
    platform::registry::Key key;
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
    if (InPolicyString(section, name))
        return true;
    platform::registry::Key key;
    if (!OpenSection(section, &key))
        return false;
    auto size = static_cast<std::uint32_t>(std::strlen(value) + 1);
    return key.SetValue(name, platform::registry::kString, value, size);
}

bool SettingsStore::WriteInt(const char* section, const char* name, unsigned value) const {
    if (InPolicyInt(section, name))
        return true;
    platform::registry::Key key;
    if (!OpenSection(section, &key))
        return false;
    unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return key.SetValue(name, platform::registry::kDword, bytes, sizeof bytes);
}

SettingsStore::Lookup SettingsStore::ReadRaw(const char* section, const char* name,
                                             RawValue* value) const {
    platform::registry::Key key;
    if (!OpenSection(section, &key))
        return Lookup::kUnreadable;
    // Sized first, then read; a value that grows in between is read again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        platform::registry::Result sized = key.QueryValue(name, &type, nullptr, &size);
        if (sized == platform::registry::Result::kNotFound) {
            *value = RawValue{};
            return Lookup::kStored;
        }
        if (sized != platform::registry::Result::kOk)
            return Lookup::kUnreadable;
        char* buffer = static_cast<char*>(std::malloc(std::size_t{size} + 1));
        if (!buffer)
            std::abort();
        std::uint32_t read = size;
        platform::registry::Result result = key.QueryValue(name, &type, buffer, &read);
        if (result == platform::registry::Result::kOk) {
            value->present = true;
            value->type = type;
            value->data = CString(buffer, read);
        }
        std::free(buffer);
        if (result == platform::registry::Result::kOk)
            return Lookup::kStored;
        if (result != platform::registry::Result::kMoreData)
            return Lookup::kUnreadable;
    }
    return Lookup::kUnreadable;
}

bool SettingsStore::WriteRaw(const char* section, const char* name, const RawValue& value) const {
    platform::registry::Key key;
    if (!OpenSection(section, &key))
        return false;
    if (!value.present)
        return key.DeleteValue(name);
    return key.SetValue(name, value.type, value.data.GetString(),
                        static_cast<std::uint32_t>(value.data.GetLength()));
}
