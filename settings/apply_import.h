// Storing imported settings all or nothing: when the registry refuses one of the writes, every
// value written before it is put back as it was, or removed when it was not there. The program
// (folder and executable) goes first, through the same write as every other way of setting it.
#pragma once

#include "settings/reg_file.h"
#include "settings/settings_store.h"

namespace settings {

ApplyOutcome ApplyImport(const SettingsStore& store, const Effective& imported);

} // namespace settings
