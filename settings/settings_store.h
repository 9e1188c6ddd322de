// The writes of the per-user settings: HKCU\Software\<vendor>\<application>\<section>, one value
// per access. Every access opens (or creates) the keys it needs and closes them again. Settings
// are read through SettingsReader (settings/settings_reader.h), never here; each value is named
// by its row of the table (settings/settings_names.h), which gives its name and type.
//
// An administrator's policy stands above the user's values: a write of a value the policy
// sets is skipped, so the user's store keeps what the user had. A caller that
// writes back what it read skips a value the reader told came from the policy itself, so that the
// policy's value cannot land in the user's store when the policy cannot be read at the time of the
// write. Without a policy the store writes the user's keys exactly as it would without this layer.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/registry.h"
#include "settings/settings_reader.h"

namespace settings {

// How a write of several values as one ended.
enum class Applied {
    kAll,          // every value is stored
    kNotRead,      // the values as they were could not be read; nothing was written
    kPutBack,      // a write was refused; every value is as it was before
    kPutBackFailed // a write was refused and so was putting a value back
};

struct ApplyOutcome {
    Applied applied = Applied::kAll;
    const char* refused = nullptr; // the value whose write (or read) the registry refused
    unsigned error = 0;            // the system's error code for that refusal
};

} // namespace settings

class SettingsStore {
public:
    using Lookup = settings::Lookup;

    // Fixes the application's key; no access is made before this.
    void SetRoot(const char* application);

    // True when the policy sets this value with its type: a write of it would be skipped.
    bool InPolicy(settings::Id id) const;

    // The value's text or number, as its row's kind says. Skipped (true, nothing written) when
    // the policy sets the value.
    bool Write(settings::Id id, const settings::Value& value) const;

    // Several values as one: each is read as it was, then written in turn; when the registry
    // refuses a write, the values written before it are put back as they were (or removed when
    // they were not there), so that a refused write leaves exactly what was there.
    settings::ApplyOutcome WriteTogether(const settings::Id* ids, int count,
                                         const settings::Effective& values) const;
    // The program Kelvara starts, its folder and executable together (WriteTogether): the one
    // write of the program for every program that sets it.
    settings::ApplyOutcome WriteProgram(const CString& folder, const CString& exeName) const;

    // A value as the user's key holds it, of any type, or its absence: what putting it back
    // after a failed write needs. These two see the user's key alone, whatever the policy says.
    struct RawValue {
        bool present = false;
        std::uint32_t type = 0;
        CString data; // the bytes as stored
        // data holds the UTF-16 bytes of a text the ANSI code page cannot hold exactly (another
        // tool stored it): put back as it was, never as its look-alike.
        bool wide = false;
    };
    // kStored (value filled in, present or not) or kUnreadable.
    Lookup ReadRaw(settings::Id id, RawValue* value) const;
    // ReadRaw, and the reader's read of the same value as the run uses it, from one open of the
    // user's section: what a program that writes back what it read looks at first.
    settings::Setting ReadWithRaw(const SettingsReader& reader, settings::Id id, RawValue* raw,
                                  Lookup* rawFound) const;
    // Stores the value exactly, or deletes it when it was absent.
    bool WriteRaw(settings::Id id, const RawValue& value) const;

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
    bool Holds(settings::Id id, const RawValue& read) const;
    // True when read is this value as Kelvara reads it (a REG_SZ up to its first zero byte, or
    // a 4-byte REG_DWORD): writing it back writes nothing (kSame), and nothing need be read.
    static bool HoldsValue(settings::Id id, const RawValue& read, const settings::Value& value);
    WriteBack WriteValueBack(settings::Id id, const RawValue& read,
                             const settings::Value& value) const;

private:
    // Opens Software, then opens or creates the vendor, application and section keys.
    bool OpenSection(platform::registry::Key* key) const;

    CString m_strApplication;
    bool m_bRootSet = false;
};
