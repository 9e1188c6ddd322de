// Reading one value of an open key as the settings type it.
#pragma once

#include "platform/cstring.h"
#include "platform/registry.h"

namespace settings {

// What a read found.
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

} // namespace settings
