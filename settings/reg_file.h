// Kelvara's settings as a registry file ("Windows Registry Editor Version 5.00"), written for
// other users and machines and read back from there. Only Kelvara's own section and its four
// values are ever read; a file with anything else in it is refused as a whole.
#pragma once

#include <cstddef>

#include "platform/cstring.h"
#include "settings/effective_settings.h"

namespace settings {

// "HKEY_CURRENT_USER\Software\Quorvane Software\<application>\Pro Tools Location"
CString SectionKeyPath(const char* application);

// The file, with Windows line ends: the four values as Kelvara uses them (the delay held to
// 0..50, Maximize as 0 or 1), typed as Kelvara writes them.
CString ExportText(const char* application, const Effective& settings);

struct ImportedSettings {
    CString folder;
    CString exeName;
    unsigned delay = 0;
    unsigned maximize = 0;
};

struct ImportRefusal {
    int line = 0;   // 1-based; 0 when the fault is the file as a whole
    CString text;   // the offending line as it is in the file
    CString reason; // why it is refused
};

// Accepts only a whole file as ExportText writes it for this application: the header line, the
// one section, each of the four values once with its own type and a usable value, every line
// ended (a file cut inside a line shows so). Anything else is refused with the first offending
// line.
bool ParseImport(const char* bytes, std::size_t size, const char* application,
                 ImportedSettings* settings, ImportRefusal* refusal);

} // namespace settings
