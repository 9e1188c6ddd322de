// The current user's local application data folder (%LOCALAPPDATA%), where a program keeps what
// belongs to this machine and user only.
#pragma once

#include "platform/cstring.h"

namespace platform {

// The folder without a final backslash; empty when the system names none.
CString LocalAppDataFolder();

} // namespace platform
