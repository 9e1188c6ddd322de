// The one reader of Kelvara's settings, for every program and every value. A value comes from the
// administrator's policy when it sets one (settings/policy.h), else from the user's store, else it
// is the default; each read tells which. Every read opens the keys it needs and closes them
// again: nothing is cached, so a value is read afresh wherever it is needed. Writes go through
// SettingsStore.
#pragma once

#include "platform/cstring.h"
#include "platform/registry.h"
#include "settings/effective_settings.h"
#include "settings/value_decode.h"

class SettingsReader {
public:
    // What a read does about the user's keys when they do not exist yet.
    enum class MissingKeys {
        // Reports and exports leave the registry as they found it: a missing key reads as no
        // value, and only an unreachable Software key as unreadable.
        kLeave,
        // The launcher makes its keys as it reads, so that its writes find them; a key it cannot
        // make reads as unreadable.
        kCreate,
    };

    SettingsReader(const char* vendor, const char* application, const char* section,
                   MissingKeys missingKeys = MissingKeys::kLeave);

    // One value as Kelvara uses it. value holds the default on entry; it is replaced by the
    // policy's value (kPolicy) or the user's (kStored), and keeps the default otherwise.
    settings::Origin ReadString(const char* name, CString* value) const;
    settings::Origin ReadInt(const char* name, unsigned* value) const;

    // The four values, each read as above, in the order folder, executable, delay, maximize.
    settings::Effective ReadEffective() const;
    // The four values as the user's key holds them, whatever the policy says: what an export
    // writes. No origin is kPolicy.
    settings::Effective ReadUsersOwn() const;

    // The administrator's value alone, when it sets one with the right type; the user's key is
    // not read.
    bool ReadPolicyString(const char* name, CString* value) const;
    bool ReadPolicyInt(const char* name, unsigned* value) const;

private:
    settings::Origin ReadUsersString(const char* name, CString* value) const;
    settings::Origin ReadUsersInt(const char* name, unsigned* value) const;
    // As ReadString and ReadInt, also telling whether a wrong-typed policy value was ignored.
    settings::Origin ReadStringNoting(const char* name, CString* value, bool* policyIgnored) const;
    settings::Origin ReadIntNoting(const char* name, unsigned* value, bool* policyIgnored) const;
    settings::Effective ReadFour(bool policyFirst) const;
    // Opens the user's section as missingKeys says; kStored when it is open, else what every
    // read of it finds.
    settings::Lookup OpenSection(platform::registry::Key* key) const;

    CString m_strVendor;
    CString m_strApplication;
    CString m_strSection;
    MissingKeys m_missingKeys;
};
