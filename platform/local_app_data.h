// The current user's folders as the shell names them: the local application data folder
// (%LOCALAPPDATA%), where a program keeps what belongs to this machine and user only, and the
// Documents folder, where the user keeps files of their own.
#pragma once

#include "platform/cstring.h"

namespace platform {

// The folder without a final backslash; empty when the system names none.
CString LocalAppDataFolder();
// The user's Documents folder without a final backslash; empty when the system names none.
CString DocumentsFolder();

} // namespace platform
