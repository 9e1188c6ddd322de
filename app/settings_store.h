// The per-user settings: HKCU\Software\<vendor>\<application>\<section>, one value per access.
// Every access opens the keys it needs and closes them again, so nothing is cached.
#pragma once

#include "platform/cstring.h"
#include "platform/registry.h"

class SettingsStore {
public:
    // Fixes the vendor and application keys; no access is made before this.
    void SetRoot(const char* vendor, const char* application);

    // The stored string value (up to its first zero byte), or def when it is missing, unreadable
    // or not a string.
    CString GetString(const char* section, const char* name, const char* def) const;
    // The stored 32-bit value, or def when it is missing or not a 4-byte number. unreadable, when
    // given, tells apart a value the store failed to deliver (the section could not be opened, or
    // the read failed) from one that is missing or malformed.
    unsigned GetInt(const char* section, const char* name, unsigned def,
                    bool* unreadable = nullptr) const;
    bool WriteString(const char* section, const char* name, const char* value) const;
    bool WriteInt(const char* section, const char* name, unsigned value) const;

private:
    // Opens Software, then opens or creates the vendor, application and section keys.
    bool OpenSection(const char* section, registry::Key* key) const;

    CString m_strVendor;
    CString m_strApplication;
    bool m_bRootSet = false;
};
