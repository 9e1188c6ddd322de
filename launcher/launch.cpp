// Starting Pro Tools through the shell, and reporting a refused start.
#include "launcher/launcher_dlg.h"
#include "launcher/timers.h"
#include "model/delay.h"
#include "launch_log/log_text.h"
#include "model/paths.h"
#include "model/shell_errors.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"

void CLauncherDlg::Launch() {
    GetWindowText(m_strTitle); // before anything changes the caption
    m_cboVersion.SetCurSel(m_nVersion);
    // A hidden or disabled control cannot keep the focus; left with it, the dialog would have
    // none, and Escape and Enter would no longer reach it while Pro Tools comes up.
    if (m_cboVersion.HasFocus() || m_btnBrowse.HasFocus())
        FocusDialogItself();
    m_btnBrowse.ShowWindow(kSwHide);
    m_cboVersion.EnableWindow(FALSE);
    m_cboVersion.RedrawNow();
    m_ctlMessage.SetWindowText(
        "\nKelvara is launching Pro Tools\n\nThis application will close on it's own");
    m_ctlPath.SetWindowText(m_strFullPath);

    m_strFolder = GetFolderPart(m_strFullPath) + "\\";
    m_strExeName = GetFilePart(m_strFullPath);
    m_settings.WriteString(m_strSection, settings::kProgramFolder, m_strFolder);
    m_settings.WriteString(m_strSection, settings::kProgramExecutable, m_strExeName);

    int delay = ClampDelay(static_cast<int>(
        m_settings.GetInt(m_strSection, settings::kProgramDelay, settings::kDefaultDelay)));

    int result = 0;
    bool started = platform::ShellOpen(platform::DesktopWindow(), m_strFullPath, &result);
    m_bLaunched = true;
    m_log.Write(kLogShell, ShellDetails(m_strFullPath, result,
                                        started ? CString() : ShellErrorMessage(result)));
    if (!started) {
        ReportShellError(result);
        m_pszExitReason = kExitStartRefused;
        SendCloseRequest();
        return;
    }
    m_nShellMillis = platform::MillisSinceProcessStart();
    // The process is looked for only after the start, which stays as it was: the same call with
    // the same results; it serves the log alone.
    if (m_log.IsOn())
        m_process.Find(m_strFullPath);
    if (delay > 0) {
        m_nCount = delay;
        SetTimer(TIMER_COUNTDOWN, kCountdownInterval);
    } else {
        m_pProToolsWnd = nullptr;
        m_nCount = 1;
        SetTimer(TIMER_POLL, kPollInterval);
    }
}

void CLauncherDlg::ReportShellError(int code) {
    AfxMessageBox(ShellErrorMessage(code), kMbOk);
}
