// The user's key of the settings: HKCU\Software\<vendor>\<application>\<section>, opened the two
// ways the settings need it.
#pragma once

#include "platform/cstring.h"
#include "platform/registry.h"
#include "settings/value_decode.h"

namespace settings {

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

} // namespace settings
