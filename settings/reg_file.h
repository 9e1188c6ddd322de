// Kelvara's settings as a registry file, written for other users and machines and read back from
// there. Only Kelvara's own section and the values of its table are ever read; a file with anything
// else in it is refused as a whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"
#include "settings/settings_reader.h"
#include "settings/reg_lines.h"

namespace settings {

// The file as text in the ANSI code page, with Windows line ends ("Windows Registry Editor
// Version 5.00"): every value of the table exactly as Kelvara reads them, typed as Kelvara writes
// them. A string holding a line break is written as hex(1):, the form that keeps it on one line.
// False when a string holds bytes that are no text in the code page.
bool ExportText(const char* application, const Effective& settings, CString* text);
// The same file as the registry editor writes it: UTF-16LE with a byte-order mark, which carries
// the text to machines of any code page.
bool ExportFileBytes(const char* application, const Effective& settings, CString* bytes);

// Accepts a file as the registry editor, `reg export` or ExportText write it for this
// application (see ReadRegLines for the encodings): the "Windows Registry Editor Version 5.00" or
// "REGEDIT4" header, Kelvara's section (after, at most, empty keys above it), each of the table's
// values once with its own type, comments. Anything else is refused with the first offending
// line.
bool ParseImport(const char* bytes, std::size_t size, const char* application, Effective* settings,
                 ImportRefusal* refusal);

} // namespace settings
