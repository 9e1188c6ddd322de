// Multibyte-aware comparisons and searches over ANSI strings.
#pragma once

#include "platform/cstring.h"

// Byte position of the last backslash that is a character of its own, or -1.
int FindLastBackslash(const CString& path);
// Equal character for character, ASCII letters compared ignoring case; the two bytes of a
// double-byte character must match exactly.
bool EqualsIgnoreCase(const CString& a, const CString& b);
