// The two Pro Tools editions and the window classes by which their windows are found.
#pragma once

#include "platform/cstring.h"

struct ProToolsEdition {
    const char* label;
    const char* exeName;
    const char* wndClass;
};

constexpr int kEditionCount = 2;
extern const ProToolsEdition kEditions[kEditionCount];

// Class of Pro Tools' own dialogs, for both editions.
constexpr const char kDialogWndClass[] = "DigiDialogClass";

// "DigiAppWndClass" for ProTools.exe in any letter case, "ProToolsMainWndClass" for any other
// name. Letter case is ignored because the Browse button accepts names in any case, and the name
// it stores must lead back to the class of the running Pro Tools.
CString GetMainWndClass(const CString& exeName);

// The edition whose executable name equals fileName ignoring letter case, or -1.
int EditionFromFileName(const CString& fileName);
