#include "app/launcher_app.h"

#include "launch_log/log_text.h"
#include "launcher/launcher_dlg.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "platform/instance.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "settings/effective_settings.h"
#include "settings/settings_names.h"

namespace {

// One launcher per user session, whatever its executable is called: a second one started while
// the first waits for Pro Tools would start Pro Tools again.
constexpr const char kSessionLock[] = "Local\\Kelvara.Launcher";

// The launch log's word for each settings::Origin, in the enumeration's order.
const char* OriginWord(settings::Origin origin) {
    static const char* const kWords[] = {"stored", "default", "unusable", "unreadable", "policy"};
    return kWords[static_cast<int>(origin)];
}

} // namespace

BOOL CLauncherApp::InitInstance() {
    platform::InitCommonControls();
    CWinApp::InitInstance();
    SetRegistryKey(settings::kVendor);
    m_log.Open(m_pszAppName);
    LogStart();

    platform::SingleInstance instance;
    if (!instance.Acquire(kSessionLock)) {
        // The launcher that runs already is the one the user wants to see.
        m_log.Write(kLogAnotherLauncher, "another launcher is running; brought it to the front");
        platform::BringMarkedWindowToFront(CLauncherDlg::kWindowMark);
        LogExit(kExitAnotherLauncher);
        return FALSE;
    }

    CString exeName = GetProfileString(settings::kSection, settings::kProgramExecutable,
                                       settings::kDefaultExecutable);
    if (CWnd::FindWindow(GetMainWndClass(exeName))) {
        // The box holds the lock while it is up: marked as the dialog is, so that a second
        // launcher brings it to the front rather than ending unseen.
        platform::MarkNewWindowsScope markTheBox(CLauncherDlg::kWindowMark);
        m_log.Write(kLogProToolsRunning, "Pro Tools is already running; refusal shown");
        AfxMessageBox("Pro Tools is already running ", kMbOk);
        LogExit(kExitProToolsRunning);
        return FALSE;
    }

    CLauncherDlg dlg(m_store, m_log);
    m_pMainWnd = &dlg;
    int result = dlg.DoModal();
    m_pMainWnd = nullptr; // never outlives the dialog, even when it could not be created
    LogExit(result == -1 ? kExitNoWindow : dlg.ExitReason());
    return FALSE;
}

void CLauncherApp::LogStart() {
    if (!m_log.IsOn())
        return; // the settings are read for the log alone
    settings::Effective read = settings::ReadEffectiveWithPolicy(
        SettingsReader(settings::kVendor, m_pszAppName, settings::kSection));
    CString delay = UnsignedText(read.delay);
    CString maximize = UnsignedText(read.maximize);
    m_log.Write(kLogStart,
                StartDetails(KELVARA_VERSION_TEXT, {read.folder, OriginWord(read.folderOrigin)},
                             {read.exeName, OriginWord(read.exeOrigin)},
                             {delay, OriginWord(read.delayOrigin)},
                             {maximize, OriginWord(read.maximizeOrigin)}));
}

void CLauncherApp::LogExit(const char* reason) {
    m_log.Write(kLogExit, ExitDetails(reason, platform::MillisSinceProcessStart()));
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
