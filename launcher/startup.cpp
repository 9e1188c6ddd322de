// The second half of the dialog's start: which executable to start, and whether to ask first.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "model/editions.h"
#include "model/launch_target.h"
#include "platform/file.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"

void CLauncherDlg::ResolveExecutable() {
    // Delay and Maximize are written back as read, so both are always present in the store; a
    // missing or malformed value is replaced by its default. A value the store failed to deliver
    // is left alone: writing the default back would destroy the user's setting.
    const SettingsStore& store = m_settings;
    unsigned delay = settings::kDefaultDelay;
    if (store.ReadInt(m_strSection, settings::kProgramDelay, &delay) !=
        SettingsStore::Lookup::kUnreadable)
        store.WriteInt(m_strSection, settings::kProgramDelay, delay);
    unsigned maximize = settings::kDefaultMaximize;
    if (store.ReadInt(m_strSection, settings::kMaximize, &maximize) !=
        SettingsStore::Lookup::kUnreadable)
        store.WriteInt(m_strSection, settings::kMaximize, maximize);
    m_bMaximize = static_cast<BOOL>(maximize);

    m_strFolder = store.GetString(m_strSection, settings::kProgramFolder, settings::kDefaultFolder);
    m_strExeName = store.GetString(m_strSection, settings::kProgramExecutable, m_strProToolsExe);
    LaunchTarget target = ResolveLaunchTarget(m_strFolder, m_strExeName, platform::PathExists);
    m_log.Write(kLogResolved, ResolvedDetails(!target.found         ? ResolvedAs::kNotFound
                                              : target.fellBackToLe ? ResolvedAs::kOtherEdition
                                                                    : ResolvedAs::kFound,
                                              target.fullPath));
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
