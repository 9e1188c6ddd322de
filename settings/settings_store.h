// The per-user settings: HKCU\Software\<vendor>\<application>\<section>, one value per access.
// Every access opens the keys it needs and closes them again, so nothing is cached.
//
// An administrator's policy (settings/policy.h) stands above the user's values: each typed read
// asks the policy first and returns its value when it sets one, and each typed write of a value
// the policy sets is skipped, so the user's store keeps what the user had. A value this store
// once delivered from the policy is never written by it, even when the policy cannot be read at
// the time of the write: the launcher writes back what it read, and the policy's value must not
// land in the user's store that way. Without a policy the store reads and writes the user's keys
// exactly as it would without this layer.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/registry.h"

class SettingsStore {
public:
    // What a read found.
    enum class Lookup {
        kStored,     // a value of the expected type
        kAbsent,     // no such value
        kWrongType,  // a value of another type or size: treated as missing
        kUnreadable, // the section could not be opened, or the read failed
    };

    // Fixes the vendor and application keys; no access is made before this.
    void SetRoot(const char* vendor, const char* application);
    const CString& Application() const { return m_strApplication; }

    // The policy's value when it sets one (kStored); else the user's string up to its first zero
    // byte. value is untouched unless kStored.
    Lookup ReadString(const char* section, const char* name, CString* value) const;
    // The policy's value when it sets one (kStored); else the user's 4-byte number. value is
    // untouched unless kStored.
    Lookup ReadInt(const char* section, const char* name, unsigned* value) const;

    // The stored value, or def for anything but kStored.
    CString GetString(const char* section, const char* name, const char* def) const;
    unsigned GetInt(const char* section, const char* name, unsigned def) const;

    // True when the policy sets a value of this name and type (or this store delivered one).
    bool InPolicyString(const char* section, const char* name) const;
    bool InPolicyInt(const char* section, const char* name) const;

    // Skipped (true, nothing written) when the policy sets the value.
    bool WriteString(const char* section, const char* name, const char* value) const;
    bool WriteInt(const char* section, const char* name, unsigned value) const;

    // A value as the user's key holds it, of any type, or its absence: what putting it back
    // needs. These two see the user's key alone, whatever the policy says.
    struct RawValue {
        bool present = false;
        std::uint32_t type = 0;
        CString data; // the bytes as stored
    };
    // kStored (value filled in, present or not) or kUnreadable.
    Lookup ReadRaw(const char* section, const char* name, RawValue* value) const;
    // Stores the value exactly, or deletes it when it was absent.
    bool WriteRaw(const char* section, const char* name, const RawValue& value) const;

private:
    // Opens Software, then opens or creates the vendor, application and section keys.
    bool OpenSection(const char* section, platform::registry::Key* key) const;

    // Remembers a value delivered from the policy; ServedFromPolicy asks for one.
    void NoteServedFromPolicy(const char* section, const char* name) const;
    bool ServedFromPolicy(const char* section, const char* name) const;

    CString m_strVendor;
    CString m_strApplication;
    bool m_bRootSet = false;
    // "\n<section>\\<name>\n" for each value delivered from the policy.
    mutable CString m_strServedFromPolicy;
};
