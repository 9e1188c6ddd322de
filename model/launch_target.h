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

// The folder carries its own final backslash, as stored. Looks at the file system.
LaunchTarget ResolveLaunchTarget(const CString& folder, const CString& exeName);
