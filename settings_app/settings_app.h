// CSettingsApp: KelvaraSettings' application object. Started by the user it shows the settings
// window; started again as administrator with the placement step's switch it only writes the
// placement file.
#pragma once

#include "platform/winapp.h"

class CSettingsApp : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override { return m_status; }

private:
    int m_status = 0;
};
