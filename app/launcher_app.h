// CLauncherApp: the application object. It refuses a second Pro Tools, otherwise runs the
// launcher dialog, and owns the settings store and the launch log, which it hands to the dialog.
#pragma once

#include "launch_log/log_writer.h"
#include "platform/winapp.h"
#include "settings/settings_store.h"

class CLauncherApp : public CWinApp {
public:
    CLauncherApp() = default;
    ~CLauncherApp() override = default;

    BOOL InitInstance() override;

    void SetRegistryKey(const char* vendor);
    CString GetProfileString(const char* section, const char* name, const char* def) const;
    UINT GetProfileInt(const char* section, const char* name, int def) const;
    BOOL WriteProfileString(const char* section, const char* name, const char* value) const;
    BOOL WriteProfileInt(const char* section, const char* name, int value) const;

private:
    void LogStart();
    void LogExit(const char* reason);

    SettingsStore m_store;
    LaunchLog m_log; // off until InitInstance opens it
};
