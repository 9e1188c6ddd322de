// The values an administrator sets for every user of the machine, by hand or by Group Policy:
// HKEY_LOCAL_MACHINE\Software\Policies\<vendor>\<application>\<section>, with the names and types
// of the user's own values. A value that stands there is used instead of the user's, and Kelvara
// never writes that value to the user's store.
#pragma once

#include "platform/cstring.h"
#include "settings/value_decode.h"

namespace settings {

// "HKEY_LOCAL_MACHINE\Software\Policies\Quorvane Software\<application>\Pro Tools Location"
CString PolicyKeyPath(const char* application);

// True, with the value, when the policy sets it with the right type (REG_SZ, or a 4-byte
// REG_DWORD). No value, a value of another type, a key that is missing or cannot be opened, or a
// failed read all mean that no policy stands for the value: the user's value is used. The key is
// read in the 64-bit view, where Group Policy writes it, by the 32-bit build as well.
bool ReadPolicyString(const char* vendor, const char* application, const char* section,
                      const char* name, CString* value);
bool ReadPolicyInt(const char* vendor, const char* application, const char* section,
                   const char* name, unsigned* value);
// The same reads, telling also why no policy stands: kWrongType for a value the policy sets
// with the wrong type, which an administrator needs to hear of.
Lookup LookUpPolicyString(const char* vendor, const char* application, const char* section,
                          const char* name, CString* value);
Lookup LookUpPolicyInt(const char* vendor, const char* application, const char* section,
                       const char* name, unsigned* value);

} // namespace settings
