// Reading one value of an open key as the settings store types it.
#pragma once

#include "platform/registry.h"
#include "settings/settings_store.h"

namespace settings {

// A REG_SZ up to its first zero byte; value is untouched unless kStored.
SettingsStore::Lookup ReadStringValue(const platform::registry::Key& key, const char* name,
                                      CString* value);
// A 4-byte REG_DWORD; value is untouched unless kStored.
SettingsStore::Lookup ReadIntValue(const platform::registry::Key& key, const char* name,
                                   unsigned* value);

} // namespace settings
