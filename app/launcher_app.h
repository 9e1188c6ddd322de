// CLauncherApp: the application object. It refuses a second Pro Tools, otherwise runs the
// launcher dialog, and owns the launch log, which it hands to the dialog. It reads the settings
// it needs itself, and hands the dialog a reader and a store for its own.
#pragma once

#include "launch_log/log_writer.h"
#include "platform/winapp.h"

class CLauncherApp : public CWinApp {
public:
    CLauncherApp() = default;
    ~CLauncherApp() override = default;

    BOOL InitInstance() override;

private:
    void LogStart();
    void LogExit(const char* reason);

    LaunchLog m_log; // off until InitInstance opens it
};
