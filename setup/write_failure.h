// Why a file was not written, and why a window's placement is not captured, in words a user can
// act on (from the shared string table, setup/setup_texts.rc).
#pragma once

#include "model/placement_record.h"
#include "platform/cstring.h"
#include "platform/file_status.h"

namespace setup {

// Why a file could not be written, after "cannot write PATH: ".
CString WhyNotWritten(platform::FileStatus status);

// Why a file cannot be written where a folder (or a link to one) has its name, and what to do:
// nobody but its maker or an administrator can remove it, and Kelvara never does.
CString FolderInPlaceText(const char* path);

// "the Pro Tools window is minimised: restore it and put it where it belongs first"; empty for
// kNone.
CString CaptureRefusalText(CaptureRefusal refusal);

} // namespace setup
