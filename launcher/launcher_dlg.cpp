/*
 * Sets the dialog up, routes its control notifications and reports its state to the caller.
 * OnInitDialog fills the edition list, then lets ResolveExecutable pick the executable and set the
 * start timer, so launching or prompting waits for a later tick. A click on Browse and a new
 * edition choice go to their own handlers, and other commands fall through to CDialog. The window
 * mark put on at the start comes off in OnDestroy.
 */
#include "launcher/launcher_dlg.h"

#include "launch_log/log_text.h"
#include "model/editions.h"
#include "platform/instance.h"
#include "platform/system.h"
#include "settings/settings_names.h"

CLauncherDlg::CLauncherDlg(const SettingsReader& settings, const SettingsStore& store,
                           LaunchLog& log, RunEvents& events, CWnd* pParent)
    : CDialog(IDD, pParent), m_settings(settings), m_store(store), m_log(log), m_events(events),
      m_hIcon(platform::LoadAppIcon(IDR_MAINFRAME)), m_strSection(settings::kSection),
      m_strWndClass(kEditions[0].wndClass), m_strProToolsExe(kEditions[0].exeName),
      m_strProToolsLeExe(kEditions[1].exeName) {}

void CLauncherDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MESSAGE, m_ctlMessage);
    DDX_Control(pDX, IDC_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_PATH, m_ctlPath);
    DDX_Control(pDX, IDC_VERSION, m_cboVersion);
}

BOOL CLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    platform::MarkWindow(m_hWnd, kWindowMark);
    AddAboutItem();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    for (const ProToolsEdition& edition : kEditions)
        m_cboVersion.AddString(edition.label); // unsorted: row = edition index
    ResolveExecutable();
    return TRUE;
}

void CLauncherDlg::OnCommand(UINT id, UINT notifyCode) {
    if (id == IDC_BROWSE && notifyCode == kBnClicked)
        OnBrowse();
    else if (id == IDC_VERSION && notifyCode == kCbnSelChange)
        OnSelchangeVersion();
    else
        CDialog::OnCommand(id, notifyCode);
}

void CLauncherDlg::OnDestroy() {
    // A property must be gone before its window is: the system does not remove it for us.
    platform::UnmarkWindow(m_hWnd, kWindowMark);
    CDialog::OnDestroy();
}

const char* CLauncherDlg::ExitReason() const {
    if (m_pszExitReason)
        return m_pszExitReason;
    // m_bReady covers a close before the start timer has fired; m_bLaunched covers a start through
    // Browse, which leaves m_bReady FALSE. With neither set, the dialog ended at the prompt.
    return m_bLaunched || m_bReady ? kExitClosedByUser : kExitCancelledAtPrompt;
}

CLauncherDlg::Choice CLauncherDlg::CurrentChoice() const {
    return Choice{m_nVersion,    m_strExeName,      m_strWndClass,
                  m_strFullPath, m_bReady != FALSE, m_bMaximize != FALSE};
}
