// How KelvaraConfig refuses to change a value that the administrator's policy sets.
#pragma once

#include "platform/cstring.h"
#include "settings/settings_names.h"

namespace config {

// True, with a complaint naming the policy key and value, when the policy sets this value with
// its type; the command then changes nothing.
bool RefuseUnderPolicy(const char* command, const CString& app, settings::Id id);

} // namespace config
