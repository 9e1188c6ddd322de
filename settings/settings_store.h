// The writes of the per-user settings: HKCU\Software\<vendor>\<application>\<section>, one value
// per access. Every access opens (or creates) the keys it needs and closes them again. Settings
// are read through SettingsReader (settings/settings_reader.h), never here.
//
// An administrator's policy stands above the user's values: a typed write of a value the policy
// sets is skipped, so the user's store keeps what the user had. A caller that
// writes back what it read skips a value the reader told came from the policy itself, so that the
// policy's value cannot land in the user's store when the policy cannot be read at the time of the
// write. Without a policy the store writes the user's keys exactly as it would without this layer.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/registry.h"
#include "settings/settings_reader.h"

class SettingsStore {
public:
    using Lookup = settings::Lookup;

    // Fixes the vendor and application keys; no access is made before this.
    void SetRoot(const char* vendor, const char* application);

    // True when the policy sets a value of this name and type: a write of it would be skipped.
    bool InPolicyString(const char* section, const char* name) const;
    bool InPolicyInt(const char* section, const char* name) const;

    // Skipped (true, nothing written) when the policy sets the value.
    bool WriteString(const char* section, const char* name, const char* value) const;
    bool WriteInt(const char* section, const char* name, unsigned value) const;

    // A value as the user's key holds it, of any type, or its absence: what putting it back
    // after a failed write needs. These two see the user's key alone, whatever the policy says.
    struct RawValue {
        bool present = false;
        std::uint32_t type = 0;
        CString data; // the bytes as stored
    };
    // kStored (value filled in, present or not) or kUnreadable.
    Lookup ReadRaw(const char* section, const char* name, RawValue* value) const;
    // Stores the value exactly, or deletes it when it was absent.
    bool WriteRaw(const char* section, const char* name, const RawValue& value) const;

    // Writing back what a program read earlier, without undoing a newer write of another
    // program (Kelvara Settings' OK, KelvaraConfig): read is the user's value as it was read
    // then (ReadRaw). A value is written only when it differs from read, and only while the
    // user's key still holds read; the check and the write follow each other at once.
    enum class WriteBack {
        kSame,      // the key holds this value already: nothing written
        kWritten,   // written
        kOvertaken, // the key holds something else now: left alone
        kFailed,    // the key could not be read again, or the write was refused
    };
    // True when the user's key holds exactly read now (type and bytes, or absent as it was).
    bool Holds(const char* section, const char* name, const RawValue& read) const;
    WriteBack WriteStringBack(const char* section, const char* name, const RawValue& read,
                              const char* value) const;
    WriteBack WriteIntBack(const char* section, const char* name, const RawValue& read,
                           unsigned value) const;

private:
    // Opens Software, then opens or creates the vendor, application and section keys.
    bool OpenSection(const char* section, platform::registry::Key* key) const;

    CString m_strVendor;
    CString m_strApplication;
    bool m_bRootSet = false;
};
