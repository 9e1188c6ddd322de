// The one reader of Kelvara's settings, for every program and every value, and where they live.
// A value comes from the administrator's policy when it sets one, else from the user's store,
// else it is the default; each read tells which. Every read opens the keys it needs and closes
// them again: nothing is cached, so a value is read afresh wherever it is needed. Writes go
// through SettingsStore, which opens the user's key as the reads do.
//
// The user's key:  HKEY_CURRENT_USER\Software\<vendor>\<application>\<section>
// The policy's key: HKEY_LOCAL_MACHINE\Software\Policies\<vendor>\<application>\<section>,
// written by hand or by Group Policy, with the names and types of the user's own values. A value
// that stands there is used instead of the user's, and Kelvara never writes it to the user's key.
#pragma once

#include "platform/cstring.h"
#include "platform/registry.h"

namespace settings {

// What a read of one value found.
enum class Lookup {
    kStored,     // a value of the expected type
    kAbsent,     // no such value
    kWrongType,  // a value of another type or size: treated as missing
    kUnreadable, // the key could not be opened, or the read failed
};

// A REG_SZ up to its first zero byte; value is untouched unless kStored.
Lookup ReadStringValue(const platform::registry::Key& key, const char* name, CString* value);
// A 4-byte REG_DWORD; value is untouched unless kStored.
Lookup ReadIntValue(const platform::registry::Key& key, const char* name, unsigned* value);

// Where a value of the four came from, and the four as Kelvara uses them: what SettingsReader
// hands back.
enum class Origin {
    kStored,     // a value of the right type
    kDefault,    // none stored
    kUnusable,   // stored with another type: treated as missing, the default is used
    kUnreadable, // the registry refused the read: the default is used
    kPolicy,     // set by the administrator's policy, which stands above the user's value
};
// Tables with a word per origin are checked against this; keep it after the last origin.
constexpr int kOriginCount = static_cast<int>(Origin::kPolicy) + 1;

struct Effective {
    CString folder;
    Origin folderOrigin = Origin::kDefault;
    CString exeName;
    Origin exeOrigin = Origin::kDefault;
    unsigned delay = 0; // as stored; Kelvara counts ClampDelay of it
    Origin delayOrigin = Origin::kDefault;
    unsigned maximize = 0; // non-zero: on
    Origin maximizeOrigin = Origin::kDefault;
    // The policy holds the value with the wrong type: it was ignored, and the origin above is
    // the user's.
    bool folderPolicyIgnored = false;
    bool exePolicyIgnored = false;
    bool delayPolicyIgnored = false;
    bool maximizePolicyIgnored = false;
};

// The user's key, opened the two ways the settings need it;
// "HKEY_CURRENT_USER\Software\Quorvane Software\<application>\Pro Tools Location", as messages
// and .reg files name the key.
CString SectionKeyPath(const char* application);

// Opens or creates each key below Software (never Software itself); false when any step fails.
bool CreateUserSection(const char* vendor, const char* application, const char* section,
                       platform::registry::Key* key);

// Opens the existing keys for reading and creates none: kStored when the section is open, kAbsent
// when a key on the way is missing or cannot be opened (every value then has its default, as it
// would once Kelvara made the key), kUnreadable when Software itself cannot be opened.
Lookup OpenUserSection(const char* vendor, const char* application, const char* section,
                       platform::registry::Key* key);

// The administrator's key:
// "HKEY_LOCAL_MACHINE\Software\Policies\Quorvane Software\<application>\Pro Tools Location"
CString PolicyKeyPath(const char* application);

// True, with the value, when the policy sets it with the right type (REG_SZ, or a 4-byte
// REG_DWORD). No value, a value of another type, a key that is missing or cannot be opened, or a
// failed read all mean that no policy stands for the value: the user's value is used. The key is
// read in the 64-bit view, where Group Policy writes it, by the 32-bit build as well.
bool ReadPolicyString(const char* vendor, const char* application, const char* section,
                      const char* name, CString* value);
bool ReadPolicyInt(const char* vendor, const char* application, const char* section,
                   const char* name, unsigned* value);
// The same reads, telling also why no policy stands: kWrongType for a value the policy sets
// with the wrong type, which an administrator needs to hear of.
Lookup LookUpPolicyString(const char* vendor, const char* application, const char* section,
                          const char* name, CString* value);
Lookup LookUpPolicyInt(const char* vendor, const char* application, const char* section,
                       const char* name, unsigned* value);

} // namespace settings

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

    // As ReadString and ReadInt, also telling whether a wrong-typed policy value was ignored.
    settings::Origin ReadStringNoting(const char* name, CString* value, bool* policyIgnored) const;
    settings::Origin ReadIntNoting(const char* name, unsigned* value, bool* policyIgnored) const;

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
    settings::Effective ReadFour(bool policyFirst) const;
    // Opens the user's section as missingKeys says; kStored when it is open, else what every
    // read of it finds.
    settings::Lookup OpenSection(platform::registry::Key* key) const;

    CString m_strVendor;
    CString m_strApplication;
    CString m_strSection;
    MissingKeys m_missingKeys;
};
