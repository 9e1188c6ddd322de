// CLauncherApp: the application object. It refuses a second Pro Tools, otherwise runs the
// launcher dialog, and owns the settings store.
#pragma once

#include "settings/settings_store.h"
#include "platform/winapp.h"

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

    // The store behind the profile functions, for reads that must tell what they found.
    const SettingsStore& Settings() const { return m_store; }

private:
    SettingsStore m_store;
};

// The running application object.
CLauncherApp* LauncherApp();
