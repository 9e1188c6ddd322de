#include "model/editions.h"

#include "platform/mbstring.h"

const ProToolsEdition kEditions[kEditionCount] = {
    {"Pro Tools", "ProTools.exe", "DigiAppWndClass"},
    {"Pro Tools LE", "ProToolsLE.exe", "ProToolsMainWndClass"},
};

CString GetMainWndClass(const CString& exeName) {
    return EqualsIgnoreCase(exeName, kEditions[0].exeName) ? kEditions[0].wndClass
                                                           : kEditions[1].wndClass;
}

int EditionFromFileName(const CString& fileName) {
    for (int i = 0; i < kEditionCount; ++i) {
        if (EqualsIgnoreCase(fileName, kEditions[i].exeName))
            return i;
    }
    return -1;
}
