// Kelvara's run from the dialog's first moment to the hand-over: the first tick's choice between
// the launch and the setup prompt, starting Pro Tools through the shell, reporting a refused
// start, and the timers that wait for Pro Tools and count in the caption meanwhile.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "model/shell_errors.h"
#include "platform/shell.h"
#include "platform/string_table.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"

namespace {

// A control's text, from the string table.
void SetEntry(CWnd& control, UINT text) {
    control.SetWindowText(platform::LoadText(text));
}

} // namespace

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
    SetEntry(m_ctlMessage, IDS_LAUNCHING);
    m_ctlPath.SetWindowText(m_strFullPath);

    m_strFolder = GetFolderPart(m_strFullPath) + "\\";
    m_strExeName = GetFilePart(m_strFullPath);
    StoreLocation();

    unsigned storedDelay = m_settings.Read(settings::Id::kDelay).number;
    int delay = settings::ClampDelay(static_cast<int>(storedDelay));

    int result = 0;
    bool started = platform::ShellOpen(platform::DesktopWindow(), m_strFullPath, &result);
    m_bLaunched = true;
    CString failure = started ? CString() : ShellErrorText(result);
    m_log.Write(kLogShell, ShellDetails(m_strFullPath, result, failure));
    // The shell has been asked: what the log and the event reports held goes out now.
    m_log.Release();
    m_events.ShellAnswered(m_strFullPath, result, failure);
    if (!started) {
        ReportShellError(result);
        m_pszExitReason = kExitStartRefused;
        SendCloseRequest();
        return;
    }
    m_nShellMillis = platform::MillisSinceProcessStart();
    // The process is looked for only after the start, which stays as it was: the same call with
    // the same results. Its early end is told to the user, the log and the event log.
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

void CLauncherDlg::StoreLocation() {
    if (!m_bLocationRead)
        return;
    settings::Value folder;
    folder.text = m_strFolder;
    settings::Value exeName;
    exeName.text = m_strExeName;
    // The program started is the one the key held: nothing to write, nor to read again.
    bool folderChanged = !m_bFolderFromPolicy &&
                         !SettingsStore::HoldsValue(settings::Id::kFolder, m_folderRead, folder);
    bool exeChanged = !m_bExeFromPolicy &&
                      !SettingsStore::HoldsValue(settings::Id::kExecutable, m_exeRead, exeName);
    if (!folderChanged && !exeChanged)
        return;
    // The folder and the name go together: when another program has stored either since the
    // dialog read them, neither is written, and what it stored stands.
    if (!m_store.Holds(settings::Id::kFolder, m_folderRead) ||
        !m_store.Holds(settings::Id::kExecutable, m_exeRead))
        return;
    if (!m_bFolderFromPolicy)
        m_store.WriteValueBack(settings::Id::kFolder, m_folderRead, folder);
    if (!m_bExeFromPolicy)
        m_store.WriteValueBack(settings::Id::kExecutable, m_exeRead, exeName);
}

void CLauncherDlg::ShowSetupPrompt() {
    m_log.Release(); // nothing is started before the user answers: the log is not held meanwhile
    m_cboVersion.SetCurSel(m_nVersion);
    SetEntry(m_ctlPath, IDS_PATH_UNDEFINED);
    SetEntry(m_ctlMessage, IDS_SETUP_PROMPT);
}

void CLauncherDlg::ReportShellError(int code) {
    AfxMessageBox(ShellErrorText(code), kMbOk);
}

void CLauncherDlg::OnTimer(TimerId id) {
    switch (id) {
    case TIMER_START:
        KillTimer(TIMER_START);
        if (m_bReady)
            Launch();
        else
            ShowSetupPrompt();
        break;
    case TIMER_POLL:
        m_pProToolsWnd = CWnd::FindWindow(m_strWndClass);
        SetWindowText(CountCaption(m_strTitle, m_nCount++));
        RedrawNow();
        if (m_pProToolsWnd) {
            std::uint32_t found = MillisSinceShellStart();
            m_pszHandoverReason = kExitHandedOver;
            KillTimer(TIMER_POLL);
            SetTimer(TIMER_HANDOVER, kHandoverInterval);
            // Written once the hand-over's time runs, so that the write never lengthens it.
            m_log.Write(kLogWindow, WindowFoundDetails(found));
            m_events.WindowFound(found);
        } else {
            NoteProcessEnd();
        }
        break;
    case TIMER_COUNTDOWN:
        SetWindowText(CountCaption(m_strTitle, m_nCount--));
        if (m_nCount < 0) {
            std::uint32_t ended = MillisSinceShellStart();
            m_pszHandoverReason = kExitCountdownEnded;
            KillTimer(TIMER_COUNTDOWN);
            SetTimer(TIMER_HANDOVER, kHandoverInterval);
            m_log.Write(kLogCountdown, CountdownEndedDetails(ended));
            m_events.CountdownEnded(ended);
        }
        break;
    case TIMER_HANDOVER:
        if (m_bMaximize) {
            SetWindowText(WaitingCaption(m_strTitle));
            RedrawNow();
            CWnd* dialog = CWnd::FindWindow(kDialogWndClass);
            NoteProToolsDialog(dialog);
            if (dialog)
                break; // Pro Tools still shows a dialog: test again on the next tick
            KillTimer(TIMER_HANDOVER);
            if (!RestoreWindowPlacement())
                break; // the read failure has been reported; the user closes the dialog
        } else {
            KillTimer(TIMER_HANDOVER);
        }
        m_pszExitReason = m_pszHandoverReason;
        SendCloseRequest();
        break;
    default:
        break;
    }
    CDialog::OnTimer(id);
}

CString CountCaption(const char* title, int count) {
    return platform::FormatText(IDS_COUNT_CAPTION, {title, SignedText(count)});
}

CString WaitingCaption(const char* title) {
    return platform::FormatText(IDS_WAITING_CAPTION, {title});
}

CString ShellErrorText(int code) {
    // One text per cause, in ShellCause's order; only the last one shows the result.
    static_assert(IDS_SHELL_OTHER_ERROR - IDS_SHELL_OUT_OF_RESOURCES ==
                      static_cast<int>(ShellCause::kOther),
                  "one text per cause the shell names, and one for every other result");
    UINT text = IDS_SHELL_OUT_OF_RESOURCES + static_cast<UINT>(ShellCauseOf(code));
    return platform::FormatText(text, {SignedText(code)});
}
