// Reading Kelvara's settings without creating any key: for reports and exports, which must leave
// the registry as they found it (the store opens or creates every key on every access). The
// user's reads see the user's key alone; the policy is read on its own.
#pragma once

#include "platform/cstring.h"
#include "settings/settings_store.h"

class SettingsReader {
public:
    SettingsReader(const char* vendor, const char* application, const char* section);

    // As SettingsStore's reads; a missing key anywhere on the way reads as kAbsent.
    SettingsStore::Lookup ReadString(const char* name, CString* value) const;
    SettingsStore::Lookup ReadInt(const char* name, unsigned* value) const;
    // The administrator's value for this section (settings/policy.h); the user's key is not read.
    bool ReadPolicyString(const char* name, CString* value) const;
    bool ReadPolicyInt(const char* name, unsigned* value) const;

private:
    enum class Opened { kOpen, kMissing, kFailed };
    Opened OpenSection(platform::registry::Key* key) const;
    // Opens the section; kStored when it is open, else what every read of it finds.
    SettingsStore::Lookup OpenForRead(platform::registry::Key* key) const;

    CString m_strVendor;
    CString m_strApplication;
    CString m_strSection;
};
