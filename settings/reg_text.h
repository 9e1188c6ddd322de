// The forms of values in registry files: quoted strings and hexadecimal data. Nothing here knows
// Kelvara's values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

namespace settings {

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

// The registry editor's types written as hex(n):, by the number it gives them.
constexpr int kRegTypeString = 1;
constexpr int kRegTypeBinary = 3;
constexpr int kRegTypeDword = 4;
// A number's data: "dword:" and eight hexadecimal digits.
constexpr const char kDwordPrefix[] = "dword:";
// The first line of a file the registry editor of today writes (UTF-16), and of its old one's.
constexpr const char kRegHeader5[] = "Windows Registry Editor Version 5.00";
constexpr const char kRegHeader4[] = "REGEDIT4";

bool StartsWithIgnoringCase(const CString& text, const char* prefix);
// "hex:" is type 3, "hex(n):" type n; -1 when the data is not in hexadecimal form, or names a
// type past an int's range (eight digits can: no type Kelvara reads). listStart: where the list
// of bytes begins.
int HexType(const CString& data, int* listStart);

// "hhhhhhhh": exactly eight hexadecimal digits.
bool ParseHexDword(const CString& digits, std::uint32_t* value);

} // namespace settings
