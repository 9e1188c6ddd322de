// Text between UTF-16 and the ANSI code page the settings are read in. Exact or refused: a
// character the code page has no form of is never replaced by a look-alike or a question mark.
#pragma once

#include <cstddef>

#include "platform/cstring.h"

namespace platform {

// The UTF-16 units in the ANSI code page; false when one of them has no exact form there (or
// the units are no valid UTF-16).
bool WideToAnsi(const char16_t* units, std::size_t count, CString* text);

// Units needed for the ANSI text, written to units when capacity allows; -1 when the bytes are
// no valid text in the code page.
int AnsiToWide(const CString& text, char16_t* units, int capacity);

} // namespace platform
