// The full path of the running program's own executable.
#pragma once

#include "platform/cstring.h"

namespace platform {

CString ProgramPath();

} // namespace platform
