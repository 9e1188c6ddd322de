// The start at sign-in: this user's Run value for the launcher beside this program, shown as a
// check box and written or removed only when the box changed. The machine's own Run value, which
// an installer writes for every user, is only told of: this window never changes it.
//
// A value of this user's that starts nothing (its program is not there, or it holds none) or
// starts another program still ticks the box, with a line below that says what it names, so
// that unticking it, then OK or Apply, removes it.
#include "settings_window/sign_in_section.h"

#include "platform/file_info.h"
#include "platform/string_table.h"
#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/autostart.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"

namespace {

// Short enough that this user's line and the machine's fit the three lines below the box.
CString PerUserNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.perUser;
    if (!value.present)
        return CString();
    switch (value.start) {
    case settings::RunStart::kLauncher:
        return CString();
    case settings::RunStart::kMissing:
        return platform::FormatText(IDS_USER_RUN_MISSING, {value.program});
    case settings::RunStart::kEmpty:
        return platform::FormatText(IDS_USER_RUN_EMPTY, {app});
    case settings::RunStart::kNotText:
        return platform::FormatText(IDS_USER_RUN_NOT_TEXT, {app});
    case settings::RunStart::kOther:
        break;
    }
    return platform::FormatText(IDS_USER_RUN_OTHER, {value.program, app});
}

CString MachineNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.allUsers;
    if (!value.present)
        return CString();
    switch (value.start) {
    case settings::RunStart::kLauncher:
        break;
    case settings::RunStart::kMissing:
        // As an uninstall run by another user leaves both: the same program, said once.
        if (autostart.perUser.start == settings::RunStart::kMissing &&
            autostart.perUser.program == value.program)
            return platform::LoadText(IDS_MACHINE_RUN_SAME_MISSING);
        return platform::FormatText(IDS_MACHINE_RUN_MISSING, {value.program});
    case settings::RunStart::kEmpty:
        return platform::LoadText(IDS_MACHINE_RUN_EMPTY);
    case settings::RunStart::kNotText:
        return platform::LoadText(IDS_MACHINE_RUN_NOT_TEXT);
    case settings::RunStart::kOther:
        return platform::FormatText(IDS_MACHINE_RUN_OTHER, {value.program, app});
    }
    return platform::FormatText(IDS_MACHINE_RUN_LAUNCHER, {app});
}

} // namespace

void CSignInSection::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_AUTOSTART, m_chkAutostart);
    DDX_Control(pDX, IDC_AUTOSTART_NOTE, m_stcNote);
}

void CSignInSection::Init() {
    m_chkAutostart.SetWindowText(platform::FormatText(IDS_START_WHEN_I_SIGN_IN, {m_strApp}));
}

void CSignInSection::Load(const settings::Effective& /*saved*/) {
    settings::Autostart autostart = settings::ReadAutostart(m_strApp);
    m_bShown = autostart.perUser.present;
    m_chkAutostart.SetCheck(m_bShown ? CButton::kChecked : CButton::kUnchecked);
    CString perUser = PerUserNote(autostart, m_strApp);
    CString machine = MachineNote(autostart, m_strApp);
    m_stcNote.SetWindowText(
        perUser.IsEmpty() || machine.IsEmpty()
            ? perUser + machine
            : platform::FormatText(IDS_SENTENCE_THEN_SENTENCE, {perUser, machine}));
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
    AfxMessageBox(platform::FormatText(IDS_SIGN_IN_NO_LAUNCHER,
                                       {settings::LauncherBesideThisProgram(m_strApp)}),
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
    AfxMessageBox(platform::FormatText(on ? IDS_RUN_WRITE_REFUSED : IDS_RUN_REMOVE_REFUSED,
                                       {m_strApp, settings::kRunKey,
                                        platform::SystemErrorText(platform::LastErrorCode())}),
                  kMbIconExclamation);
    return false;
}
