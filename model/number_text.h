// Numbers as text, for the values CString::Format does not cover.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

CString UnsignedText(std::uint32_t value);
// For sizes past 32 bits (a file's length).
CString UnsignedText64(std::uint64_t value);
CString SignedText(std::int32_t value);
// Eight lower-case hexadecimal digits, as .reg files write a REG_DWORD.
CString HexText(std::uint32_t value);
// The value of one hexadecimal digit, either letter case; -1 for any other character.
int HexDigitValue(char c);
// A process's exit code as Windows tools show it: decimal, and an NTSTATUS-sized code (a crash,
// such as 0xC0000005) in hexadecimal as well: "3", "3221225477 (0xC0000005)".
CString ExitCodeText(std::uint32_t code);
// A decimal number of digits only (no sign, no spaces) that fits 32 bits; false otherwise.
bool ParseUnsigned(const char* text, std::uint32_t* value);
