// The text level of registry files: the encodings Windows' own tools write, lines, and the
// quoting and hexadecimal forms of values. Nothing here knows Kelvara's values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

namespace settings {

struct ImportRefusal;

struct RegLine {
    int number = 0; // 1-based
    CString text;   // in the ANSI code page, without its line end
};

// Receives the lines of a file in order; false stops the reading.
class RegLineSink {
public:
    virtual bool Take(const RegLine& line) = 0;

protected:
    ~RegLineSink() = default;
};

// Splits the file into lines converted to the ANSI code page: UTF-16LE with its byte-order mark
// (the registry editor, `reg export`), UTF-8 with or without one, or ANSI; CRLF or LF. A
// character the code page cannot hold, a zero byte or a last line without its end refuses the
// file with that line.
bool ReadRegLines(const char* bytes, std::size_t size, RegLineSink* sink, ImportRefusal* refusal);

// True when the bytes are valid UTF-8 and not plain ASCII: how a file with no byte-order mark is
// told from ANSI text.
bool LooksLikeUtf8(const char* bytes, std::size_t size);

// A string value in quotes, backslashes and quotes escaped as the registry editor writes them.
CString Quoted(const CString& text);
// The quoted string at text[*at]; *at ends past its closing quote. False when it is not closed.
bool ReadQuoted(const CString& text, int* at, CString* value);

// "xx,xx,..." (any letter case, spaces allowed around the commas) as bytes; false on anything
// else. An empty list is no bytes.
bool ReadHexBytes(const CString& list, CString* bytes);
// Bytes as the registry editor writes them after "hex(1):" and the like.
CString HexBytes(const CString& bytes);
// A REG_SZ's data as a 5.00 file holds it (UTF-16LE) up to its first zero, in the ANSI code
// page; false when it does not convert exactly or its length is odd.
bool WideBytesToAnsi(const CString& bytes, CString* text);
// The ANSI text as UTF-16LE bytes with the terminating zero; false when it is no valid text or
// would not convert back to the same bytes.
bool AnsiToWideBytes(const CString& text, CString* bytes);

// "hhhhhhhh": exactly eight hexadecimal digits.
bool ParseHexDword(const CString& digits, std::uint32_t* value);

} // namespace settings
