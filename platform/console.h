// The standard output and error streams of a console program.
#pragma once

#include "platform/cstring.h"

namespace platform {

// Text in the ANSI code page with "\n" line ends; the backend writes what its system expects
// (on Windows: characters to a console, UTF-8 with "\r\n" to a file or pipe).
void WriteStandardOutput(const CString& text);
void WriteStandardError(const CString& text);

} // namespace platform
