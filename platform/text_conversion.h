// Text between UTF-16 and the ANSI code page the settings are read in. Exact or refused: a
// character the code page has no form of is never replaced by a look-alike or a question mark.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

namespace platform {

// The UTF-16 units in the ANSI code page; false when one of them has no exact form there (or
// the units are no valid UTF-16).
bool WideToAnsi(const char16_t* units, std::size_t count, CString* text);

// Units needed for the ANSI text, written to units when capacity allows; -1 when the bytes are
// no valid text in the code page.
int AnsiToWide(const CString& text, char16_t* units, int capacity);

// The first character of a UTF-16 text that WideToAnsi refuses, and why.
struct Unholdable {
    std::uint32_t codePoint = 0; // the character, or the lone surrogate's unit
    bool loneSurrogate = false;  // half of a pair without its other half: no character at all
    std::size_t unit = 0;        // where it starts, in units
};

// False when WideToAnsi takes all of the units; else true with the first character it refuses.
bool FindUnholdable(const char16_t* units, std::size_t count, Unholdable* found);

// The units in the ANSI code page with each character it cannot hold exactly as '?', which no
// Windows path may hold: a text read that way is never taken for another, existing one. exact
// tells whether anything was put in place.
CString AnsiMarked(const char16_t* units, std::size_t count, bool* exact);

// "U+03A9": how messages name a character (four hex digits at least).
CString CodePointText(std::uint32_t codePoint);

} // namespace platform
