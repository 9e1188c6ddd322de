// Why a file could not be written, in words a user can act on.
#pragma once

#include "platform/cstring.h"
#include "platform/file_status.h"

namespace config {

CString WhyNotWritten(platform::FileStatus status);

} // namespace config
