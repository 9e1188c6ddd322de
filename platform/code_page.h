// The ANSI code page's one question: where does a character end? Everything that walks an ANSI
// string byte by byte asks it here, so a trail byte of a double-byte character is never taken
// for a backslash, a quote or a dot.
#pragma once

#include "platform/cstring.h"

namespace platform {

// The ANSI code page's number (1252, 932, ...), for messages that name it.
unsigned AnsiCodePage();

// True when the byte starts a double-byte character in the ANSI code page.
bool IsLeadByte(unsigned char byte);

// Bytes in the character that starts at text[index]: 2 for a lead byte with a byte after it,
// else 1. A lead byte at the very end counts as a character of its own.
inline int CharSize(const CString& text, int index) {
    return IsLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.GetLength() ? 2
                                                                                               : 1;
}

} // namespace platform
