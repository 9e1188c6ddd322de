// The one reader of Kelvara's settings, for every program and every value, and where they live.
// A value comes from the administrator's policy when it sets one, else from the user's store,
// else it is the default; each read tells which. Every read opens the keys it needs and closes
// them again: nothing is cached, so a value is read afresh wherever it is needed. Writes go
// through SettingsStore, which opens the user's key as the reads do. What each value is, its
// type and default, is the table of settings/settings_names.h; nothing here names a value.
//
// The user's key:  HKEY_CURRENT_USER\Software\<vendor>\<application>\<section>
// The policy's key: HKEY_LOCAL_MACHINE\Software\Policies\<vendor>\<application>\<section>,
// written by hand or by Group Policy, with the names and types of the user's own values. A value
// that stands there is used instead of the user's, and Kelvara never writes it to the user's key.
#pragma once

#include <array>
#include <cstdint>

#include "platform/cstring.h"
#include "platform/registry.h"
#include "settings/settings_names.h"

namespace settings {

// What a read of one value found.
enum class Lookup {
    kStored,     // a value of the expected type
    kAbsent,     // no such value
    kWrongType,  // a value of another type or size: treated as missing
    kUnreadable, // the key could not be opened, or the read failed
};

// One value as stored: text for Kind::kText, number for Kind::kNumber.
struct Value {
    CString text;
    std::uint32_t number = 0;
};

// A value of the given kind from an open key; value is untouched unless kStored.
Lookup ReadValue(const platform::registry::Key& key, const char* name, Kind kind, Value* value);
// A REG_SZ of any key (the Run key, an uninstall entry): the same read as Kind::kText.
Lookup ReadStringValue(const platform::registry::Key& key, const char* name, CString* value);

// Where a value came from: what SettingsReader hands back with it.
enum class Origin {
    kStored,     // a value of the right type
    kDefault,    // none stored
    kUnusable,   // stored with another type: treated as missing, the default is used
    kUnreadable, // the registry refused the read: the default is used
    kPolicy,     // set by the administrator's policy, which stands above the user's value
};
// Tables with a word per origin are checked against this; keep it after the last origin.
constexpr int kOriginCount = static_cast<int>(Origin::kPolicy) + 1;

// One value as Kelvara uses it, with where it came from.
struct Setting : Value {
    Origin origin = Origin::kDefault;
    // The policy holds the value with the wrong type: it was ignored, and the origin is the
    // user's.
    bool policyIgnored = false;
};

// Every value of the table, as read together (or as a file holds them).
struct Effective {
    std::array<Setting, kValueCount> values;
    Setting& operator[](Id id) { return values[static_cast<int>(id)]; }
    const Setting& operator[](Id id) const { return values[static_cast<int>(id)]; }
};

// The value's default, from the table.
Setting DefaultOf(Id id);
// A value as one text: the text itself, or the number in decimal.
CString ValueText(Id id, const Value& value);

// The user's key, opened the two ways the settings need it;
// "HKEY_CURRENT_USER\Software\Quorvane Software\<application>\Pro Tools Location", as messages
// and .reg files name the key.
CString SectionKeyPath(const char* application);

// Opens or creates each key below Software (never Software itself); false when any step fails.
bool CreateUserSection(const char* application, platform::registry::Key* key);

// Opens the existing keys for reading and creates none: kStored when the section is open, kAbsent
// when a key on the way is missing or cannot be opened (every value then has its default, as it
// would once Kelvara made the key), kUnreadable when Software itself cannot be opened.
Lookup OpenUserSection(const char* application, platform::registry::Key* key);

// The administrator's key:
// "HKEY_LOCAL_MACHINE\Software\Policies\Quorvane Software\<application>\Pro Tools Location"
CString PolicyKeyPath(const char* application);

// The policy's value: kStored with the value when the policy sets it with the table's type;
// kWrongType for a value the policy sets with another type, which an administrator needs to hear
// of. No value, a key that is missing or cannot be opened, or a failed read are kAbsent or
// kUnreadable: no policy stands for the value, and the user's value is used. The key is read in
// the 64-bit view, where Group Policy writes it, by the 32-bit build as well.
Lookup LookUpPolicy(const char* application, Id id, Value* value);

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

    explicit SettingsReader(const char* application, MissingKeys missingKeys = MissingKeys::kLeave);

    // One value as Kelvara uses it: the policy's (kPolicy), else the user's (kStored), else the
    // default with the origin that tells why.
    settings::Setting Read(settings::Id id) const;
    // The same read, the user's value taken from a section the caller has just opened as
    // CreateUserSection opens it, so that one open serves the caller's own look at the value
    // too. Only a reader that makes its keys opens them that way; any other opens its own.
    settings::Setting Read(settings::Id id, const platform::registry::Key& section) const;
    // Every value, each read as above, in the table's order.
    settings::Effective ReadEffective() const;
    // Every value as the user's key holds it, whatever the policy says: what an export writes.
    // No origin is kPolicy.
    settings::Effective ReadUsersOwn() const;

    // True, with the value, when the administrator's policy sets it with the right type; the
    // user's key is not read.
    bool ReadPolicy(settings::Id id, settings::Value* value) const;

private:
    // The policy's value, else the user's: from section when it is given, else from a section
    // opened for this read.
    settings::Setting ReadPolicyFirst(settings::Id id,
                                      const platform::registry::Key* section) const;
    settings::Setting ReadUsers(settings::Id id) const;
    static settings::Setting ReadUsersFrom(const platform::registry::Key& section,
                                           settings::Lookup opened, settings::Id id);
    // Opens the user's section as missingKeys says; kStored when it is open, else what every
    // read of it finds.
    settings::Lookup OpenSection(platform::registry::Key* key) const;

    CString m_strApplication;
    MissingKeys m_missingKeys;
};
