// How KelvaraConfig refuses to change a value that the administrator's policy sets.
#pragma once

#include "platform/cstring.h"

namespace config {

// True, with a complaint naming the policy key and value, when the policy sets this value
// (string or number as typed); the command then changes nothing.
bool RefuseStringUnderPolicy(const char* command, const CString& app, const char* name);
bool RefuseIntUnderPolicy(const char* command, const CString& app, const char* name);

} // namespace config
