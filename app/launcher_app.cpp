#include "app/launcher_app.h"

#include "settings/settings_names.h"
#include "launcher/launcher_dlg.h"
#include "model/editions.h"
#include "platform/instance.h"
#include "platform/shell.h"

namespace {

// One launcher per user session, whatever its executable is called: a second one started while
// the first waits for Pro Tools would start Pro Tools again.
constexpr const char kSessionLock[] = "Local\\Kelvara.Launcher";

} // namespace

BOOL CLauncherApp::InitInstance() {
    platform::InitCommonControls();
    CWinApp::InitInstance();
    SetRegistryKey(settings::kVendor);

    platform::SingleInstance instance;
    if (!instance.Acquire(kSessionLock)) {
        // The launcher that runs already is the one the user wants to see.
        platform::BringMarkedWindowToFront(CLauncherDlg::kWindowMark);
        return FALSE;
    }

    CString exeName = GetProfileString(settings::kSection, settings::kProgramExecutable,
                                       settings::kDefaultExecutable);
    if (CWnd::FindWindow(GetMainWndClass(exeName))) {
        // The box holds the lock while it is up: marked as the dialog is, so that a second
        // launcher brings it to the front rather than ending unseen.
        platform::MarkNewWindowsScope markTheBox(CLauncherDlg::kWindowMark);
        AfxMessageBox("Pro Tools is already running ", kMbOk);
        return FALSE;
    }

    CLauncherDlg dlg(m_store);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr; // never outlives the dialog, even when it could not be created
    return FALSE;
}

void CLauncherApp::SetRegistryKey(const char* vendor) {
    m_pszRegistryKey = vendor;
    m_store.SetRoot(vendor, m_pszAppName);
}

CString CLauncherApp::GetProfileString(const char* section, const char* name,
                                       const char* def) const {
    return m_store.GetString(section, name, def);
}

UINT CLauncherApp::GetProfileInt(const char* section, const char* name, int def) const {
    return m_store.GetInt(section, name, static_cast<unsigned>(def));
}

BOOL CLauncherApp::WriteProfileString(const char* section, const char* name,
                                      const char* value) const {
    return m_store.WriteString(section, name, value);
}

BOOL CLauncherApp::WriteProfileInt(const char* section, const char* name, int value) const {
    return m_store.WriteInt(section, name, static_cast<unsigned>(value));
}
