// Registry files as lines: the encodings Windows' own tools write them in, converted to the ANSI
// code page Kelvara reads its settings in. Nothing here knows what the lines say.
#pragma once

#include <cstddef>

#include "platform/cstring.h"

namespace settings {

// Why a file is refused, and where.
struct ImportRefusal {
    int line = 0;   // 1-based; 0 when the fault is the file as a whole
    CString text;   // the offending line as it is in the file
    CString reason; // why it is refused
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
