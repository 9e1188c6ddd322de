// Why a file could not be written, in words a user can act on (after "cannot write PATH: ").
#pragma once

#include "platform/cstring.h"
#include "platform/file_status.h"

CString WhyNotWritten(platform::FileStatus status);
