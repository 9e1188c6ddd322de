/*
 * Reads and writes single registry values, as strings or as 32-bit numbers. The four accessors go
 * through OpenSection, which walks from Software down to the section and hands back one open key
 * for the accessor to close. SetRoot has to come first: until then reads give the default and
 * writes return false. Opening creates the keys on the way, so even a read can leave a new section
 * behind.
 */
#include "app/settings_store.h"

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
    registry::Key software = nullptr;
    if (!registry::OpenSoftware(&software))
        return false;
    registry::Key vendor = nullptr;
    registry::Key application = nullptr;
    // The chain stops at the first key that fails, so the handles after it stay null and the
    // closes below skip them. The section key is the caller's to close once this returns true.
    bool opened = registry::CreateSubKey(software, m_strVendor, &vendor) &&
                  registry::CreateSubKey(vendor, m_strApplication, &application) &&
                  registry::CreateSubKey(application, section, key);
    if (application)
        registry::Close(application);
    if (vendor)
        registry::Close(vendor);
    registry::Close(software);
    return opened;
}

CString SettingsStore::GetString(const char* section, const char* name, const char* def) const {
    registry::Key key = nullptr;
    if (!OpenSection(section, &key))
        return def;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    CString value(def);
    // Without a buffer this query fetches just the type and the size, which the allocation below
    // needs.
    if (registry::QueryValue(key, name, &type, nullptr, &size) == registry::Result::kOk &&
        type == registry::kString) {
        // One spare zero byte ends a value that was stored without its own.
        char* buffer = static_cast<char*>(std::calloc(std::size_t{size} + 1, 1));
        if (!buffer)
            std::abort();
        std::uint32_t read = size;
        // The value may have changed since the first query, so result and type are checked again;
        // otherwise def stays in value.
        if (registry::QueryValue(key, name, &type, buffer, &read) == registry::Result::kOk &&
            type == registry::kString)
            value = CString(buffer, std::strlen(buffer));
        std::free(buffer);
    }
    registry::Close(key);
    return value;
}

unsigned SettingsStore::GetInt(const char* section, const char* name, unsigned def,
                               bool* unreadable) const {
    // Set before the section is opened, so that the early return below already reports the
    // failure.
    if (unreadable)
        *unreadable = true;
    registry::Key key = nullptr;
    if (!OpenSection(section, &key))
        return def;
    unsigned char bytes[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof bytes;
    registry::Result result = registry::QueryValue(key, name, &type, bytes, &size);
    registry::Close(key);
    if (unreadable)
        *unreadable = result == registry::Result::kFailed;
    if (result != registry::Result::kOk || type != registry::kDword || size != sizeof bytes)
        return def;
    // Least significant byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300.
    return unsigned{bytes[0]} | unsigned{bytes[1]} << 8 | unsigned{bytes[2]} << 16 |
           unsigned{bytes[3]} << 24;
}

bool SettingsStore::WriteString(const char* section, const char* name, const char* value) const {
    registry::Key key = nullptr;
    if (!OpenSection(section, &key))
        return false;
    // The terminating zero is counted: "abc" is stored as 4 bytes, an empty string as 1.
    auto size = static_cast<std::uint32_t>(std::strlen(value) + 1);
    bool written = registry::SetValue(key, name, registry::kString, value, size);
    registry::Close(key);
    return written;
}

bool SettingsStore::WriteInt(const char* section, const char* name, unsigned value) const {
    registry::Key key = nullptr;
    if (!OpenSection(section, &key))
        return false;
    // The byte order GetInt expects: 300 becomes 2C 01 00 00.
    unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    bool written = registry::SetValue(key, name, registry::kDword, bytes, sizeof bytes);
    registry::Close(key);
    return written;
}
