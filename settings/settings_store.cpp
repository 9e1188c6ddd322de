#include "settings/settings_store.h"

#include "platform/buffer.h"
#include "settings/settings_reader.h"

#include <cstring>

void SettingsStore::SetRoot(const char* vendor, const char* application) {
    m_strVendor = vendor;
    m_strApplication = application;
    m_bRootSet = true;
}

bool SettingsStore::OpenSection(const char* section, platform::registry::Key* key) const {
    return m_bRootSet && settings::CreateUserSection(m_strVendor, m_strApplication, section, key);
}

bool SettingsStore::InPolicyString(const char* section, const char* name) const {
    CString ignored;
    return m_bRootSet &&
           SettingsReader(m_strVendor, m_strApplication, section).ReadPolicyString(name, &ignored);
}

bool SettingsStore::InPolicyInt(const char* section, const char* name) const {
    unsigned ignored = 0;
    return m_bRootSet &&
           SettingsReader(m_strVendor, m_strApplication, section).ReadPolicyInt(name, &ignored);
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
        platform::Buffer<char> buffer(std::size_t{size} + 1);
        std::uint32_t read = size;
        platform::registry::Result result = key.QueryValue(name, &type, buffer.Get(), &read);
        if (result == platform::registry::Result::kOk) {
            value->present = true;
            value->type = type;
            value->data = CString(buffer.Get(), read);
        }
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

namespace {

bool SameRaw(const SettingsStore::RawValue& a, const SettingsStore::RawValue& b) {
    return a.present == b.present && (!a.present || (a.type == b.type && a.data == b.data));
}

// A REG_SZ as Kelvara reads it: up to its first zero byte.
bool HoldsString(const SettingsStore::RawValue& raw, const char* value) {
    return raw.present && raw.type == platform::registry::kString &&
           std::strcmp(CString(raw.data.GetString()).GetString(), value) == 0;
}

bool HoldsInt(const SettingsStore::RawValue& raw, unsigned value) {
    if (!raw.present || raw.type != platform::registry::kDword || raw.data.GetLength() != 4)
        return false;
    auto byte = [&](int i) { return unsigned{static_cast<unsigned char>(raw.data[i])}; };
    return (byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24) == value;
}

} // namespace

bool SettingsStore::Holds(const char* section, const char* name, const RawValue& read) const {
    RawValue now;
    return ReadRaw(section, name, &now) == Lookup::kStored && SameRaw(now, read);
}

namespace {

// Whether the value may be written back: kWritten while the store still holds what was read
// (the caller then writes), kOvertaken when another program has written since, kFailed when it
// cannot be read.
SettingsStore::WriteBack MayWriteBack(const SettingsStore& store, const char* section,
                                      const char* name, const SettingsStore::RawValue& read) {
    SettingsStore::RawValue now;
    if (store.ReadRaw(section, name, &now) != SettingsStore::Lookup::kStored)
        return SettingsStore::WriteBack::kFailed;
    return SameRaw(now, read) ? SettingsStore::WriteBack::kWritten
                              : SettingsStore::WriteBack::kOvertaken;
}

} // namespace

SettingsStore::WriteBack SettingsStore::WriteStringBack(const char* section, const char* name,
                                                        const RawValue& read,
                                                        const char* value) const {
    if (HoldsString(read, value))
        return WriteBack::kSame;
    WriteBack may = MayWriteBack(*this, section, name, read);
    if (may != WriteBack::kWritten)
        return may;
    return WriteString(section, name, value) ? WriteBack::kWritten : WriteBack::kFailed;
}

SettingsStore::WriteBack SettingsStore::WriteIntBack(const char* section, const char* name,
                                                     const RawValue& read, unsigned value) const {
    if (HoldsInt(read, value))
        return WriteBack::kSame;
    WriteBack may = MayWriteBack(*this, section, name, read);
    if (may != WriteBack::kWritten)
        return may;
    return WriteInt(section, name, value) ? WriteBack::kWritten : WriteBack::kFailed;
}
