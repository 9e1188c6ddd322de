// The window's life: the sections it arranges, what was read into them, and OK, Cancel and
// Apply, which check every changed section before any is stored.
#include "settings_window/settings_dlg.h"

#include "platform/code_page.h"
#include "platform/instance.h"
#include "platform/paint_dc.h"
#include "platform/string_table.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"
#include "settings/settings_reader.h"
#include "settings_window/settings_texts.h"

namespace {

// The buttons that start something; none may while the elevated step runs.
constexpr int kActingButtons[] = {IDC_BROWSE, IDC_CAPTURE, IDC_REMOVE_PLACEMENT,
                                  IDC_EXPORT, IDC_IMPORT,  IDC_APPLY,
                                  IDOK,       IDCANCEL};

} // namespace

CSettingsDlg::CSettingsDlg(const CString& app, const CString& programPath)
    : CDialog(IDD), m_strApp(app), m_strProgramPath(programPath), m_strMark(WindowMark(app)),
      m_proTools(*this, *this, m_strApp), m_start(*this, m_strApp),
      m_handOver(*this, *this, m_strApp, m_strProgramPath),
      m_signIn(*this, m_strApp), m_sections{&m_proTools, &m_start, &m_handOver, &m_signIn},
      m_exchange(*this, *this, m_strApp) {}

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
    for (CSettingsSection* section : m_sections)
        section->Bind(pDX);
    m_lastStart.Bind(pDX);
    DDX_Control(pDX, IDC_POLICY, m_stcPolicy);
}

BOOL CSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A second start of Kelvara Settings for this launcher finds the window by its mark.
    platform::MarkWindow(m_hWnd, m_strMark);
    // The caption names the launcher whose settings these are.
    SetWindowText(platform::FormatText(IDS_WINDOW_CAPTION, {m_strApp}));
    SetIcon(platform::LoadAppIcon(IDR_MAINFRAME), TRUE);
    SetIcon(platform::LoadAppIcon(IDR_MAINFRAME), FALSE);
    m_store.SetRoot(m_strApp);
    for (CSettingsSection* section : m_sections)
        section->Init();
    LoadSettings();
    m_lastStart.Show(m_strApp);
    CCapture& capture = m_handOver.Capture();
    capture.ReadPlacementState();
    capture.WatchProTools();
    Arrange();
    SetTimer(kTimerWatch, kWatchInterval);
    // The field a set-up changes most; the path above it is there to be read. When the
    // administrator set the delay, the first field the user may change.
    GotoDlgCtrl(m_start.SetByPolicy() ? IDC_AUTOSTART : IDC_DELAY);
    return FALSE;
}

void CSettingsDlg::LoadSettings() {
    const settings::Effective saved = SettingsReader(m_strApp).ReadEffective();
    for (CSettingsSection* section : m_sections)
        section->Load(saved);
    // The program Kelvara would start is the one whose window Capture watches for.
    m_handOver.Capture().FollowProgram(m_proTools.Folder(), m_proTools.ExeName());
    ShowPolicy();
    // The notes, the policy's line and the machine's sign-in line may have come or gone.
    Rearrange();
}

void CSettingsDlg::ShowPolicy() {
    m_proTools.ShowPolicy();
    m_start.ShowPolicy();
    m_handOver.ShowPolicy();
    CString names;
    for (const CSettingsSection* section : m_sections)
        section->AddPolicyNames(&names);
    m_stcPolicy.SetWindowText(
        names.IsEmpty()
            ? CString()
            : platform::FormatText(IDS_POLICY_LINE, {names, settings::PolicyKeyPath(m_strApp)}));
}

bool CSettingsDlg::ApplyChanges() {
    constexpr int kCount = sizeof m_sections / sizeof m_sections[0];
    bool changed[kCount] = {};
    // Every check comes before the first write: a refused value stores nothing at all.
    for (int i = 0; i < kCount; ++i) {
        changed[i] = m_sections[i]->Changed();
        if (changed[i] && !m_sections[i]->Check())
            return false;
    }
    for (int i = 0; i < kCount; ++i) {
        if (changed[i] && !m_sections[i]->Apply(m_store))
            return false;
    }
    LoadSettings();
    return true;
}

void CSettingsDlg::OnOK() {
    if (ApplyChanges())
        EndDialog(IDOK);
}

void CSettingsDlg::OnCommand(UINT id, UINT notifyCode) {
    if (id == IDC_FOUND && notifyCode == kCbnSelChange)
        m_proTools.OnFoundChosen();
    if (notifyCode != kBnClicked) {
        Default();
        return;
    }
    switch (id) {
    case IDC_BROWSE:
        m_proTools.OnBrowse();
        break;
    case IDC_USE_FOUND:
        m_proTools.OnUseFound();
        break;
    case IDC_CAPTURE:
        m_handOver.Capture().OnCapture();
        break;
    case IDC_REMOVE_PLACEMENT:
        m_handOver.Capture().OnRemovePlacement();
        break;
    case IDC_EXPORT:
        m_exchange.OnExport();
        break;
    case IDC_IMPORT:
        m_exchange.OnImport();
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
    if (id == kTimerWatch)
        m_handOver.Capture().WatchProTools();
    else
        Default();
}

void CSettingsDlg::OnSysColorChange() {
    // A high-contrast theme switched on or off, or its colours changed: the picture's palette
    // follows at the next paint.
    RedrawNow();
    Default(); // the controls hear of it too
}

void CSettingsDlg::OnPaint() {
    CPaintDC dc(this);
    m_handOver.Capture().Paint(dc);
}

void CSettingsDlg::Arrange() {
    CCapture& capture = m_handOver.Capture();
    capture.Placements().ShowRow(*this, IDOK);
    m_layout.Arrange(*this, capture.PlacementTextHeight(), capture.Placements().Shown());
}

void CSettingsDlg::Rearrange() {
    if (m_layout.Placed())
        Arrange();
}

void CSettingsDlg::ProgramChosen() {
    CCapture& capture = m_handOver.Capture();
    capture.FollowProgram(m_proTools.Folder(), m_proTools.ExeName());
    capture.WatchProTools();
}

void CSettingsDlg::HoldButtons(bool hold) {
    if (hold) {
        KillTimer(kTimerWatch); // it would offer Capture again
        bool focused = false;
        for (int id : kActingButtons)
            focused = focused || CWnd::FromHandle(GetDlgItem(id))->HasFocus();
        // A disabled control keeps no focus; the sign-in box is the one no policy disables.
        if (focused)
            GotoDlgCtrl(IDC_AUTOSTART);
        for (int id : kActingButtons)
            CWnd::FromHandle(GetDlgItem(id))->EnableWindow(FALSE);
        return;
    }
    for (int id : kActingButtons)
        CWnd::FromHandle(GetDlgItem(id))->EnableWindow(TRUE);
    CCapture& capture = m_handOver.Capture();
    capture.Placements().OfferRemove(*this); // Remove, when there is one to remove
    m_proTools.ShowPolicy();                 // Browse, when the policy fixes the program
    capture.WatchProTools();                 // Capture, when Pro Tools is up
    GotoDlgCtrl(capture.ProToolsUp() ? IDC_CAPTURE : IDOK);
    SetTimer(kTimerWatch, kWatchInterval);
}
