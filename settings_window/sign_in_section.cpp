// The start at sign-in: this user's Run value for the launcher beside this program, shown as a
// check box and written or removed only when the box changed. The machine's own Run value, which
// an installer writes for every user, is only told of: this window never changes it.
#include "settings_window/settings_dlg.h"

#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/autostart.h"

void CSettingsDlg::LoadAutostart() {
    settings::Autostart autostart = settings::ReadAutostart(m_strApp);
    m_bAutostartShown = autostart.perUser;
    m_chkAutostart.SetCheck(m_bAutostartShown ? CButton::kChecked : CButton::kUnchecked);
    m_stcAutostartMachine.SetWindowText(
        autostart.allUsers ? CString("This machine also starts ") + m_strApp +
                                 " for every user (HKEY_LOCAL_MACHINE Run key); only an "
                                 "administrator can change that."
                           : CString());
}

bool CSettingsDlg::AutostartChanged() const {
    return (m_chkAutostart.GetCheck() == CButton::kChecked) != m_bAutostartShown;
}

bool CSettingsDlg::ApplyAutostart() {
    if (!AutostartChanged())
        return true;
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
