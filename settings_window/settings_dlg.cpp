// The window's life and its four values: what was read, what changed, and storing the changes.
#include "settings_window/settings_dlg.h"

#include "model/number_text.h"
#include "platform/code_page.h"
#include "platform/file_info.h"
#include "platform/instance.h"
#include "platform/system.h"
#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/autostart.h"
#include "settings/reg_file.h"
#include "settings/settings_names.h"
#include "settings/settings_reader.h"

namespace {

bool Usable(settings::Origin origin) {
    return origin == settings::Origin::kStored || origin == settings::Origin::kDefault ||
           origin == settings::Origin::kPolicy;
}

// Appends a name to a list of names, separated by commas.
void AddName(CString* list, const char* name) {
    if (!list->IsEmpty())
        *list += ", ";
    *list += name;
}

} // namespace

CSettingsDlg::CSettingsDlg(const CString& app, const CString& programPath)
    : CDialog(IDD), m_strApp(app), m_strProgramPath(programPath), m_strMark(WindowMark(app)) {}

CString CSettingsDlg::WindowMark(const CString& app) {
    // A launcher's name is a file name, which Windows takes in any letter case.
    CString mark("Kelvara.Settings.");
    for (int i = 0; i < app.GetLength();) {
        int size = platform::CharSize(app, i);
        char c = app[i];
        if (size == 1 && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        mark += size == 1 ? CString(&c, 1) : CString(app.GetString() + i, 2);
        i += size;
    }
    return mark;
}

void CSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRAM_PATH, m_editPath);
    DDX_Control(pDX, IDC_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_PROGRAM_STATE, m_stcProgramState);
    DDX_Control(pDX, IDC_EDITION, m_stcEdition);
    DDX_Control(pDX, IDC_FOUND_LABEL, m_stcFoundLabel);
    DDX_Control(pDX, IDC_FOUND, m_cmbFound);
    DDX_Control(pDX, IDC_USE_FOUND, m_btnUseFound);
    DDX_Control(pDX, IDC_DELAY, m_editDelay);
    DDX_Control(pDX, IDC_DELAY_SPIN, m_spinDelay);
    DDX_Control(pDX, IDC_MAXIMIZE, m_chkMaximize);
    DDX_Control(pDX, IDC_PICTURE, m_picture);
    DDX_Control(pDX, IDC_PLACEMENT_STATE, m_stcPlacement);
    DDX_Control(pDX, IDC_CAPTURE, m_btnCapture);
    DDX_Control(pDX, IDC_NOTES, m_stcNotes);
    DDX_Control(pDX, IDC_POLICY, m_stcPolicy);
    DDX_Control(pDX, IDC_AUTOSTART, m_chkAutostart);
    DDX_Control(pDX, IDC_AUTOSTART_NOTE, m_stcAutostartNote);
    DDX_Control(pDX, IDC_LAST_START, m_stcLastStart);
    m_placementsSection.Exchange(pDX);
}

BOOL CSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A second start of Kelvara Settings for this launcher finds the window by its mark.
    platform::MarkWindow(m_hWnd, m_strMark);
    // The caption names the launcher whose settings these are.
    SetWindowText(m_strApp + " Settings");
    m_chkAutostart.SetWindowText(CString("&Start ") + m_strApp + " when I sign in");
    SetIcon(platform::LoadAppIcon(IDR_MAINFRAME), TRUE);
    SetIcon(platform::LoadAppIcon(IDR_MAINFRAME), FALSE);
    m_spinDelay.SetRange32(0, settings::kMaxDelay);
    // Writing at the root of C: takes an administrator: the button says so before it is pressed.
    m_btnCapture.SetShield(true);
    m_store.SetRoot(settings::kVendor, m_strApp);
    CWnd::FromHandle(GetDlgItem(IDC_DELAY_MEANING))->GetWindowText(m_strDelayMeaning);
    m_chkMaximize.GetWindowText(m_strMaximizeCaption);
    LoadSettings();
    ShowLastStart();
    ReadPlacementState();
    WatchProTools();
    Arrange();
    SetTimer(TIMER_WATCH, kWatchInterval);
    // The field a set-up changes most; the path above it is there to be read. When the
    // administrator set the delay, the first field the user may change.
    GotoDlgCtrl(m_saved.delayOrigin == settings::Origin::kPolicy ? IDC_AUTOSTART : IDC_DELAY);
    return FALSE;
}

// Reads without creating a key: opening the window and leaving it with Cancel writes nothing.
// The values shown are those Kelvara uses: the administrator's where the policy sets them.
void CSettingsDlg::LoadSettings() {
    m_saved = SettingsReader(settings::kVendor, m_strApp, settings::kSection).ReadEffective();
    m_strFolder = m_saved.folder;
    m_strExeName = m_saved.exeName;
    m_bLocationChanged = false;
    // A delay that cannot be used shows the default Kelvara counts instead, with the note beside
    // it; the stored value is kept until the user types another.
    const bool delayUsable = Usable(m_saved.delayOrigin);
    m_strDelayShown = UnsignedText(delayUsable ? m_saved.delay : settings::kDefaultDelay);
    m_editDelay.SetWindowText(m_strDelayShown);
    ShowDelayNote();
    m_bMaximizeShown = Usable(m_saved.maximizeOrigin) && m_saved.maximize != 0;
    m_chkMaximize.SetCheck(m_bMaximizeShown ? CButton::kChecked : CButton::kUnchecked);
    ShowMaximizeNote();
    ShowProgram();
    ShowPolicy();
    LoadAutostart();
    // The notes, the policy's line and the machine's sign-in line may have come or gone.
    if (m_templatePlaceCount > 0)
        Arrange();
}

void CSettingsDlg::ShowDelayNote() {
    static_assert(settings::kDefaultDelay == 0, "the note says what the default delay does");
    const char* why = nullptr;
    if (m_saved.delayOrigin == settings::Origin::kUnusable)
        why = "Stored with a type Kelvara cannot use, so it";
    else if (m_saved.delayOrigin == settings::Origin::kUnreadable)
        why = "The registry refused to read it, so Kelvara";
    CWnd::FromHandle(GetDlgItem(IDC_DELAY_MEANING))
        ->SetWindowText(why ? CString(why) +
                                  " uses the default shown: 0, it waits for the Pro Tools "
                                  "window. Kept until you change it."
                            : m_strDelayMeaning);
}

// The check box's own lines carry the note, as the delay's meaning does: there is no room
// between it and the picture.
void CSettingsDlg::ShowMaximizeNote() {
    const char* why = nullptr;
    if (m_saved.maximizeOrigin == settings::Origin::kUnusable)
        why = "&Maximize: stored with a type Kelvara cannot use, so it";
    else if (m_saved.maximizeOrigin == settings::Origin::kUnreadable)
        why = "&Maximize: the registry refused to read it, so Kelvara";
    m_chkMaximize.SetWindowText(why ? CString(why) +
                                          " uses the default shown: off. Kept until you change it."
                                    : m_strMaximizeCaption);
}

void CSettingsDlg::ShowPolicy() {
    const bool folder = m_saved.folderOrigin == settings::Origin::kPolicy;
    const bool exe = m_saved.exeOrigin == settings::Origin::kPolicy;
    const bool delay = m_saved.delayOrigin == settings::Origin::kPolicy;
    const bool maximize = m_saved.maximizeOrigin == settings::Origin::kPolicy;
    // The program is one choice of folder and file: a policy on either fixes it.
    m_editPath.EnableWindow(!(folder || exe));
    m_btnBrowse.EnableWindow(!(folder || exe));
    m_editDelay.EnableWindow(!delay);
    m_spinDelay.EnableWindow(!delay);
    m_chkMaximize.EnableWindow(!maximize);
    CString names;
    if (folder)
        AddName(&names, settings::kProgramFolder);
    if (exe)
        AddName(&names, settings::kProgramExecutable);
    if (delay)
        AddName(&names, settings::kProgramDelay);
    if (maximize)
        AddName(&names, settings::kMaximize);
    m_stcPolicy.SetWindowText(
        names.IsEmpty() ? CString()
                        : CString("Set by your administrator for every user of this machine, so "
                                  "they cannot be changed here: ") +
                              names + " (" + settings::PolicyKeyPath(m_strApp) + ").");
}

bool CSettingsDlg::DelayChanged() const {
    CString text;
    m_editDelay.GetWindowText(text);
    return text != m_strDelayShown;
}

bool CSettingsDlg::MaximizeChanged() const {
    return (m_chkMaximize.GetCheck() == CButton::kChecked) != m_bMaximizeShown;
}

bool CSettingsDlg::ApplyChanges() {
    // Every check comes before the first write: a refused value stores nothing at all.
    std::uint32_t delay = 0;
    bool delayChanged = DelayChanged();
    if (delayChanged) {
        CString text;
        m_editDelay.GetWindowText(text);
        if (!ParseUnsigned(text, &delay) ||
            delay > static_cast<std::uint32_t>(settings::kMaxDelay)) {
            AfxMessageBox(CString("Program Delay: \"") + text +
                              "\" is not a number of seconds from 0 to 50. Type a whole number "
                              "from 0 to 50; nothing was stored.",
                          kMbIconExclamation);
            GotoDlgCtrl(IDC_DELAY);
            return false;
        }
    }
    bool maximizeChanged = MaximizeChanged();
    bool maximize = m_chkMaximize.GetCheck() == CButton::kChecked;
    bool autostartOn = AutostartChanged() && m_chkAutostart.GetCheck() == CButton::kChecked;
    if (autostartOn && platform::KindOf(settings::LauncherBesideThisProgram(m_strApp)) !=
                           platform::PathKind::kFile) {
        AfxMessageBox(settings::LauncherBesideThisProgram(m_strApp) +
                          " does not exist, so it cannot start when you sign in: the launcher "
                          "must stand beside this program. Nothing was stored.",
                      kMbIconExclamation);
        GotoDlgCtrl(IDC_AUTOSTART);
        return false;
    }

    const char* refused = nullptr;
    if (m_bLocationChanged) {
        if (!m_store.WriteString(settings::kSection, settings::kProgramFolder, m_strFolder))
            refused = settings::kProgramFolder;
        else if (!m_store.WriteString(settings::kSection, settings::kProgramExecutable,
                                      m_strExeName))
            refused = settings::kProgramExecutable;
    }
    if (!refused && delayChanged &&
        !m_store.WriteInt(settings::kSection, settings::kProgramDelay, delay))
        refused = settings::kProgramDelay;
    if (!refused && maximizeChanged &&
        !m_store.WriteInt(settings::kSection, settings::kMaximize, maximize ? 1 : 0))
        refused = settings::kMaximize;
    if (refused) {
        AfxMessageBox(CString("The registry refused to store \"") + refused + "\" under " +
                          settings::SectionKeyPath(m_strApp) + ": " +
                          platform::SystemErrorText(platform::LastErrorCode()) +
                          " The values before it in the window were stored; check that this "
                          "account may change the key and try again.",
                      kMbIconExclamation);
        return false;
    }
    if (!ApplyAutostart())
        return false;
    LoadSettings();
    return true;
}

void CSettingsDlg::OnOK() {
    if (ApplyChanges())
        EndDialog(IDOK);
}

void CSettingsDlg::OnCommand(UINT id, UINT notifyCode) {
    if (id == IDC_FOUND && notifyCode == kCbnSelChange)
        OnFoundChosen();
    if (notifyCode != kBnClicked) {
        Default();
        return;
    }
    switch (id) {
    case IDC_BROWSE:
        OnBrowse();
        break;
    case IDC_USE_FOUND:
        OnUseFound();
        break;
    case IDC_CAPTURE:
        OnCapture();
        break;
    case IDC_REMOVE_PLACEMENT:
        OnRemovePlacement();
        break;
    case IDC_EXPORT:
        OnExport();
        break;
    case IDC_IMPORT:
        OnImport();
        break;
    case IDC_APPLY:
        ApplyChanges();
        break;
    default:
        Default();
        break;
    }
}

void CSettingsDlg::OnDestroy() {
    // The system leaves a property behind on a destroyed window: it goes first.
    platform::UnmarkWindow(m_hWnd, m_strMark);
    CDialog::OnDestroy();
}

void CSettingsDlg::OnTimer(TimerId id) {
    if (id == TIMER_WATCH)
        WatchProTools();
    else
        Default();
}
