// The settings of the launcher named on the command line.
#pragma once

#include "platform/cstring.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

namespace config {

// Reads without creating keys.
SettingsReader ReaderFor(const CString& app);
// Reads and writes, creating the keys as the launcher does.
SettingsStore StoreFor(const CString& app);

} // namespace config
