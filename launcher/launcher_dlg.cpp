// The launcher dialog's own life: its start (icon, About item, edition list, which executable to
// start and whether to ask first), its commands, its icon when minimised and the About box. The
// first tick's launch or setup prompt, and the timers that watch Pro Tools come up, are in
// launch.cpp.
#include "launcher/launcher_dlg.h"

#include "launch_log/log_text.h"
#include "model/editions.h"
#include "platform/file.h"
#include "platform/instance.h"
#include "platform/menu.h"
#include "platform/paint_dc.h"
#include "platform/string_table.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "res/resource.h"
#include "settings/settings_names.h"

namespace {

// Delay and Maximize are written back as read, so both are always present in the store; a
// missing or malformed value is replaced by its default, and one stored as read is left as it is. A
// value that could not be read is left alone: writing the default back would destroy the user's
// setting. Nor is the policy's value written back: it is not the user's.
bool WrittenBack(settings::Origin origin) {
    return origin != settings::Origin::kUnreadable && origin != settings::Origin::kPolicy;
}

// The About box, reached through the system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD) {}
    ~CAboutDlg() override = default;

    enum { IDD = IDD_ABOUTBOX };
};

} // namespace

CLauncherDlg::CLauncherDlg(const SettingsReader& settings, const SettingsStore& store,
                           LaunchLog& log, RunEvents& events, StartRecord* startRecord,
                           CWnd* pParent)
    : CDialog(IDD, pParent), m_settings(settings), m_store(store), m_log(log), m_events(events),
      m_pStartRecord(startRecord), m_hIcon(platform::LoadAppIcon(IDR_MAINFRAME)),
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

void CLauncherDlg::ResolveExecutable() {
    // Each value as the run uses it, with its origin (also what the start record tells), and as
    // the user's key held it when it was read, in one open of the key: what is written back below
    // and at the launch is written only while the store still holds that, so that a value
    // another program stores meanwhile (Kelvara Settings' OK) stands.
    settings::Effective read;
    SettingsStore::RawValue delayRead;
    SettingsStore::RawValue maximizeRead;
    settings::Lookup delayFound = settings::Lookup::kUnreadable;
    settings::Lookup maximizeFound = settings::Lookup::kUnreadable;
    settings::Lookup folderFound = settings::Lookup::kUnreadable;
    settings::Lookup exeFound = settings::Lookup::kUnreadable;
    read[settings::Id::kDelay] =
        m_store.ReadWithRaw(m_settings, settings::Id::kDelay, &delayRead, &delayFound);
    const settings::Setting& delay = read[settings::Id::kDelay];
    if (WrittenBack(delay.origin) && delayFound == settings::Lookup::kStored)
        m_store.WriteValueBack(settings::Id::kDelay, delayRead, delay);
    read[settings::Id::kMaximize] =
        m_store.ReadWithRaw(m_settings, settings::Id::kMaximize, &maximizeRead, &maximizeFound);
    const settings::Setting& maximize = read[settings::Id::kMaximize];
    if (WrittenBack(maximize.origin) && maximizeFound == settings::Lookup::kStored)
        m_store.WriteValueBack(settings::Id::kMaximize, maximizeRead, maximize);
    m_bMaximize = static_cast<BOOL>(maximize.number);

    read[settings::Id::kFolder] =
        m_store.ReadWithRaw(m_settings, settings::Id::kFolder, &m_folderRead, &folderFound);
    const settings::Setting& folder = read[settings::Id::kFolder];
    m_strFolder = folder.text;
    m_bFolderFromPolicy = folder.origin == settings::Origin::kPolicy;
    read[settings::Id::kExecutable] =
        m_store.ReadWithRaw(m_settings, settings::Id::kExecutable, &m_exeRead, &exeFound);
    m_bLocationRead =
        folderFound == settings::Lookup::kStored && exeFound == settings::Lookup::kStored;
    const settings::Setting& exeName = read[settings::Id::kExecutable];
    m_strExeName = exeName.text;
    m_bExeFromPolicy = exeName.origin == settings::Origin::kPolicy;
    if (m_pStartRecord)
        m_pStartRecord->SettingsRead(read);

    LaunchTarget target = ResolveLaunchTarget(m_strFolder, m_strExeName, platform::PathExists);
    m_log.Write(kLogResolved, ResolvedDetails(!target.found         ? ResolvedAs::kNotFound
                                              : target.fellBackToLe ? ResolvedAs::kOtherEdition
                                                                    : ResolvedAs::kFound,
                                              QuotedPart(target.fullPath, kMaxProgramPath)));
    m_events.Resolved(QuotedPart(target.fullPath, kMaxProgramPath));
    if (target.found) {
        m_strExeName = target.exeName;
        m_strFullPath = target.fullPath;
        m_strWndClass = GetMainWndClass(m_strExeName);
        // The list shows the edition being started; an unknown name keeps row 0.
        int edition = EditionFromFileName(m_strExeName);
        if (edition >= 0)
            m_nVersion = edition;
        m_bReady = TRUE;
    } else {
        // The prompt starts from Pro Tools; the path is the last one looked for (with a stored
        // folder that breaks the program rule, looked for nowhere: a cancelled Browse judges it
        // by that rule again).
        m_nVersion = 0;
        m_strFullPath = m_strFolder + m_strProToolsLeExe;
        m_strExeName = m_strProToolsExe;
        m_strWndClass = GetMainWndClass(m_strExeName);
        m_bReady = FALSE;
    }

    if (!SetTimer(TIMER_START, kStartInterval)) {
        m_log.Release(); // nothing will be started: the log is not held while the box is up
        AfxMessageBox(platform::LoadText(IDS_START_TIMER_FAILED), kMbOk);
    }
}

void CLauncherDlg::AddAboutItem() {
    CMenu menu = GetSystemMenu(FALSE);
    if (!menu.m_hMenu)
        return;
    CString text = platform::LoadText(IDS_ABOUTBOX);
    if (text.IsEmpty())
        return;
    menu.AppendMenu(kMfSeparator);
    menu.AppendMenu(kMfString, IDM_ABOUTBOX, text);
}

void CLauncherDlg::OnSysCommand(UINT id, long param) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id, param);
    }
}

void CLauncherDlg::OnPaint() {
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    dc.EraseIconBackground();
    int iconWidth = platform::IconWidth();
    int iconHeight = platform::IconHeight();
    CRect client;
    GetClientRect(&client);
    int x = (client.Width() - iconWidth + 1) / 2;
    int y = (client.Height() - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CLauncherDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}
