// The system's own reason for a failure, in its own words, for messages that tell a user what
// went wrong.
#pragma once

#include "platform/cstring.h"

namespace platform {

// The error code of the last failed registry write or file read of this thread.
unsigned LastErrorCode();
// The system's text for the code ("Access is denied."), without a line end.
CString SystemErrorText(unsigned code);

} // namespace platform
