// The words a windowed program was started with, after its own name: in UTF-16, as the system
// keeps the command line, and in the ANSI code page only where they convert exactly.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "platform/text_conversion.h"

namespace platform {

// The words in UTF-16, split as CommandLineToArgvW splits the command line (quotes group a word,
// a backslash before a quote escapes it); they live as long as the process.
const char16_t* const* WideCommandWords(int* count);

// The first word the ANSI code page cannot hold exactly.
struct RefusedWord {
    int index = -1;   // 0 for the first word after the program's name
    CString marked;   // the word with '?' in place of each character the code page cannot hold
    Unholdable found; // the first of them
};

// The words in the ANSI code page, each converted exactly: never a look-alike (Windows' best fit
// would turn an Omega into an O, and "--app Studio O" names another launcher's settings). False
// when a word holds a character the code page cannot hold, or half of a UTF-16 pair: *refused
// names it, and words holds only the words before it.
bool ExactCommandWords(std::vector<CString>* words, RefusedWord* refused);

} // namespace platform
