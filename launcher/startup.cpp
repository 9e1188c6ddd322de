// The second half of the dialog's start: which executable to start, and whether to ask first.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "model/editions.h"
#include "model/launch_target.h"
#include "platform/file.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"

namespace {

// Delay and Maximize are written back as read, so both are always present in the store; a
// missing or malformed value is replaced by its default. A value that could not be read is left
// alone: writing the default back would destroy the user's setting. Nor is the policy's value
// written back: it is not the user's.
bool WrittenBack(settings::Origin origin) {
    return origin != settings::Origin::kUnreadable && origin != settings::Origin::kPolicy;
}

} // namespace

void CLauncherDlg::ResolveExecutable() {
    unsigned delay = settings::kDefaultDelay;
    if (WrittenBack(m_settings.ReadInt(settings::kProgramDelay, &delay)))
        m_store.WriteInt(m_strSection, settings::kProgramDelay, delay);
    unsigned maximize = settings::kDefaultMaximize;
    if (WrittenBack(m_settings.ReadInt(settings::kMaximize, &maximize)))
        m_store.WriteInt(m_strSection, settings::kMaximize, maximize);
    m_bMaximize = static_cast<BOOL>(maximize);

    m_strFolder = settings::kDefaultFolder;
    m_bFolderFromPolicy =
        m_settings.ReadString(settings::kProgramFolder, &m_strFolder) == settings::Origin::kPolicy;
    m_strExeName = m_strProToolsExe;
    m_bExeFromPolicy = m_settings.ReadString(settings::kProgramExecutable, &m_strExeName) ==
                       settings::Origin::kPolicy;
    LaunchTarget target = ResolveLaunchTarget(m_strFolder, m_strExeName, platform::PathExists);
    m_log.Write(kLogResolved, ResolvedDetails(!target.found         ? ResolvedAs::kNotFound
                                              : target.fellBackToLe ? ResolvedAs::kOtherEdition
                                                                    : ResolvedAs::kFound,
                                              target.fullPath));
    m_events.Resolved(target.fullPath);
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
        // The prompt starts from Pro Tools; the path is the last one looked for.
        m_nVersion = 0;
        m_strFullPath = m_strFolder + m_strProToolsLeExe;
        m_strExeName = m_strProToolsExe;
        m_strWndClass = GetMainWndClass(m_strExeName);
        m_bReady = FALSE;
    }

    if (!SetTimer(TIMER_START, kStartInterval))
        AfxMessageBox("SetTimer(1) failure.", kMbOk);
}

void CLauncherDlg::ShowSetupPrompt() {
    m_cboVersion.SetCurSel(m_nVersion);
    m_ctlPath.SetWindowText(" [Undefined]");
    m_ctlMessage.SetWindowText("Kelvara needs you to indicate which\n\nversion of Pro Tools to "
                               "launch and where it's installed\n\nHit ESCAPE to quit");
}
