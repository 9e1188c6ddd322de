// Why a file could not be written, in words a user can act on (after "cannot write PATH: ").
#pragma once

#include "platform/cstring.h"
#include "platform/file_status.h"

CString WhyNotWritten(platform::FileStatus status);

// Why a file cannot be written where a folder (or a link to one) has its name, and what to do:
// nobody but its maker or an administrator can remove it, and Kelvara never does.
CString FolderInPlaceText(const char* path);
