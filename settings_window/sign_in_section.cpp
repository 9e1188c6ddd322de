// The start at sign-in: this user's Run value for the launcher beside this program, shown as a
// check box and written or removed only when the box changed. The machine's own Run value, which
// an installer writes for every user, is only told of: this window never changes it.
//
// A value of this user's that starts nothing (its program is not there, or it holds none) or
// starts another program still ticks the box, with a line below that says what it names, so
// that unticking it, then OK or Apply, removes it.
#include "settings_window/sign_in_section.h"

#include "platform/file_info.h"

#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/autostart.h"
#include "settings_window/settings_ids.h"

namespace {

// Short enough that this user's line and the machine's fit the three lines below the box.
CString PerUserNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.perUser;
    if (!value.present)
        return CString();
    CString where = CString("This user's sign-in start (the Run value \"") + app + "\")";
    switch (value.start) {
    case settings::RunStart::kLauncher:
        return CString();
    case settings::RunStart::kMissing:
        return CString("This user's sign-in start names ") + value.program +
               ", which is not there; untick to remove it.";
    case settings::RunStart::kEmpty:
        return where + " holds no program; untick to remove it.";
    case settings::RunStart::kNotText:
        return where + " is not a plain string (REG_SZ), so what it starts cannot be told; untick "
                       "to remove it.";
    case settings::RunStart::kOther:
        break;
    }
    return CString("This user's sign-in start names ") + value.program + ", not the " + app +
           ".exe beside this program; untick and apply to remove it, then tick to start this one.";
}

CString MachineNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.allUsers;
    if (!value.present)
        return CString();
    const char* where = "The machine's sign-in start for every user";
    const char* admin = "only an administrator can remove it (uninstall, or reg delete).";
    switch (value.start) {
    case settings::RunStart::kLauncher:
        break;
    case settings::RunStart::kMissing:
        // As an uninstall run by another user leaves both: the same program, said once.
        if (autostart.perUser.start == settings::RunStart::kMissing &&
            autostart.perUser.program == value.program)
            return CString(where) + " names it too; " + admin;
        return CString(where) + " names " + value.program + ", which is not there; " + admin;
    case settings::RunStart::kEmpty:
        return CString(where) + " holds no program; " + admin;
    case settings::RunStart::kNotText:
        return CString(where) +
               " is not a plain string (REG_SZ), so what it starts cannot be told; " + admin;
    case settings::RunStart::kOther:
        return CString(where) + " names " + value.program + ", not the " + app +
               ".exe beside this program; only an administrator can change that.";
    }
    return CString("This machine also starts ") + app +
           " for every user (HKEY_LOCAL_MACHINE Run key); only an administrator can change that.";
}

} // namespace

void CSignInSection::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_AUTOSTART, m_chkAutostart);
    DDX_Control(pDX, IDC_AUTOSTART_NOTE, m_stcNote);
}

void CSignInSection::Init() {
    m_chkAutostart.SetWindowText(CString("&Start ") + m_strApp + " when I sign in");
}

void CSignInSection::Load(const settings::Effective& /*saved*/) {
    settings::Autostart autostart = settings::ReadAutostart(m_strApp);
    m_bShown = autostart.perUser.present;
    m_chkAutostart.SetCheck(m_bShown ? CButton::kChecked : CButton::kUnchecked);
    CString perUser = PerUserNote(autostart, m_strApp);
    CString machine = MachineNote(autostart, m_strApp);
    m_stcNote.SetWindowText(perUser + (perUser.IsEmpty() || machine.IsEmpty() ? "" : " ") +
                            machine);
}

bool CSignInSection::Changed() const {
    return (m_chkAutostart.GetCheck() == CButton::kChecked) != m_bShown;
}

// The Run value names the launcher beside this program: it must be there to start.
bool CSignInSection::Check() {
    if (m_chkAutostart.GetCheck() != CButton::kChecked ||
        platform::KindOf(settings::LauncherBesideThisProgram(m_strApp)) ==
            platform::PathKind::kFile)
        return true;
    AfxMessageBox(settings::LauncherBesideThisProgram(m_strApp) +
                      " does not exist, so it cannot start when you sign in: the launcher "
                      "must stand beside this program. Nothing was stored.",
                  kMbIconExclamation);
    m_dialog.GotoDlgCtrl(IDC_AUTOSTART);
    return false;
}

bool CSignInSection::Apply(const SettingsStore& /*store*/) {
    bool on = m_chkAutostart.GetCheck() == CButton::kChecked;
    bool done = on ? settings::EnablePerUserAutostart(m_strApp,
                                                      settings::LauncherBesideThisProgram(m_strApp))
                   : settings::DisablePerUserAutostart(m_strApp);
    if (done)
        return true;
    AfxMessageBox(CString("The registry refused to ") + (on ? "write" : "remove") +
                      " the value \"" + m_strApp + "\" under HKEY_CURRENT_USER\\" +
                      settings::kRunKey + ": " +
                      platform::SystemErrorText(platform::LastErrorCode()) +
                      " The other values in the window were stored; check that this account "
                      "may change the key and try again.",
                  kMbIconExclamation);
    return false;
}
