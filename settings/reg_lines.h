// Registry files as lines: the encodings Windows' own tools write them in, converted to the ANSI
// code page Kelvara reads its settings in. Nothing here knows what the lines say.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

namespace settings {

// Why a file is refused: the program that shows the refusal words it (setup/exchange).
enum class ImportFault {
    kNone,
    // --- the file's bytes as lines (ReadRegLines)
    kNotUtf8,       // a line is not valid UTF-8, though the rest of the file is
    kZeroCharacter, // a zero character: not a text file
    kNotInCodePage, // character: one the ANSI code page cannot hold
    kLoneSurrogate, // character: half of a UTF-16 pair without its other half
    kNoLineEnd,     // the last line has no line end
    kOddUtf16,      // UTF-16 with an odd number of bytes (the file as a whole)
    kBigEndian,     // UTF-16 big-endian, which no Windows tool writes for the registry
    // --- what the lines say (ParseImport)
    kNotRegistryLine, // not a line the registry editor writes
    kWrongHeader,     // the first line is neither header
    kDeletesKey,      // [-...]
    kKeyNotClosed,    // a key's name without its closing bracket
    kOtherKey,        // a key other than the launcher's section or the keys above it
    kDefaultValue,    // @=...
    kNameNotClosed,   // a value's name without its closing quote
    kUnknownName,     // a value the table has no row for
    kBeforeKey,       // a value before any key
    kOutsideKey,      // a value under a key above the section
    kSetTwice,        // a value set a second time
    kNoEquals,        // no "=" after the value's name
    kDeletesValue,    // "name"=-
    kNotString,       // name: a string value given another type
    kNotNumber,       // name: a number value given another type
    kStringNotClosed, // a quoted string not closed where its line ends
    kHexNotPairs,     // hexadecimal data that is not pairs of digits between commas
    kHexNotText,      // hex(1): bytes that are no UTF-16 text the code page can hold
    kDwordDigits,     // dword: without exactly eight hexadecimal digits
    kHex4Bytes,       // hex(4): without exactly four bytes
    kEmpty,           // no line at all (the file as a whole)
    kValueCutShort,   // hexadecimal data going on past the end of the file
    kMissingValue,    // name: a value of the table the file does not set (the file as a whole)
};
// The last fault; a new one goes before it or takes its place here.
constexpr ImportFault kLastImportFault = ImportFault::kMissingValue;

// Why a file is refused, and where.
struct ImportRefusal {
    int line = 0; // 1-based; 0 when the fault is the file as a whole
    CString text; // the offending line as it is in the file
    ImportFault fault = ImportFault::kNone;
    std::uint32_t character = 0; // kNotInCodePage, kLoneSurrogate: the code point (or unit)
    CString name;                // kNotString, kNotNumber, kMissingValue: the value's name
};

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

} // namespace settings
