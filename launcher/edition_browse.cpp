// Choosing the edition in the list and browsing for its executable at the setup prompt.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "model/editions.h"
#include "platform/file_dialog.h"
#include "platform/file_info.h"
#include "platform/string_table.h"

void CLauncherDlg::OnSelchangeVersion() {
    m_nVersion = m_cboVersion.GetCurSel();
    m_strExeName = m_nVersion == 0 ? m_strProToolsExe : m_strProToolsLeExe;
    m_strWndClass = GetMainWndClass(m_strExeName);
    m_log.Write(kLogEdition, kEditions[m_nVersion == 0 ? 0 : 1].label);
}

void CLauncherDlg::OnBrowse() {
    CFileDialog dlg(TRUE, "exe", m_strExeName, kBrowseFlags, platform::LoadText(IDS_BROWSE_FILTER));
    bool chosen = dlg.DoModal() == IDOK;
    if (chosen)
        m_strFullPath = dlg.GetPathName();

    // After a cancel the path from before is judged again: it may have appeared meanwhile. The
    // rule is the one KelvaraConfig applies to "set exe", so a folder named like an executable is
    // refused here too: the shell would open it in a folder window, and no Pro Tools would come.
    // The program rule comes first: a path it refuses never reaches the file system.
    bool accepted = CheckChosenPath(m_strFullPath) == ProgramFault::kNone &&
                    CheckExecutable(m_strFullPath, platform::KindOf(m_strFullPath)) ==
                        ExecutableCheck::kAccepted;
    m_log.Write(kLogBrowse, BrowseDetails(!chosen    ? BrowseOutcome::kCancelled
                                          : accepted ? BrowseOutcome::kAccepted
                                                     : BrowseOutcome::kRefused,
                                          QuotedPart(m_strFullPath, kMaxProgramPath)));
    if (accepted) {
        // Watch for, and show, the edition actually being started.
        int edition = EditionFromFileName(GetFilePart(m_strFullPath));
        if (edition != m_nVersion)
            m_log.Write(kLogEdition, kEditions[edition].label);
        m_nVersion = edition;
        m_strWndClass = kEditions[edition].wndClass;
        Launch();
    } else {
        ShowSetupPrompt();
    }
}
