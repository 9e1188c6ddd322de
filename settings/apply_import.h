// Storing imported settings all or nothing: when the registry refuses one of the four writes,
// every value written before it is put back as it was, or removed when it was not there.
#pragma once

#include "settings/reg_file.h"
#include "settings/settings_store.h"

namespace settings {

enum class Applied {
    kAll,          // the four values are stored
    kNotRead,      // the values as they were could not be read; nothing was written
    kPutBack,      // a write was refused; every value is as it was before
    kPutBackFailed // a write was refused and so was putting a value back
};

struct ApplyOutcome {
    Applied applied = Applied::kAll;
    const char* refused = nullptr; // the value whose write (or read) the registry refused
    unsigned error = 0;            // the system's error code for that refusal
};

ApplyOutcome ApplyImport(const SettingsStore& store, const ImportedSettings& imported);

} // namespace settings
