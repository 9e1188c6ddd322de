// Which executable Kelvara starts for the stored location, and the window class it then watches.
#pragma once

#include "platform/cstring.h"

struct LaunchTarget {
    // False: neither the stored executable nor Pro Tools LE exists in the stored folder, and
    // Kelvara asks for the edition and location at start.
    bool found = false;
    // The stored executable is missing and Pro Tools LE in the same folder is started instead.
    bool fellBackToLe = false;
    CString fullPath; // what is started; when not found, the stored path that is missing
    CString exeName;
    CString wndClass; // empty when not found: the class follows the edition chosen at the prompt
};

// Answers whether something exists at the path; the caller asks the file system.
using PathExistsQuery = bool (*)(const char* path);

// The folder carries its own final backslash, as stored. The LE path is asked about only when the
// stored executable is missing.
LaunchTarget ResolveLaunchTarget(const CString& folder, const CString& exeName,
                                 PathExistsQuery exists);
