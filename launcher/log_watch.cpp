// What the watch sees besides the window it waits for: Pro Tools' process ending early, which the
// dialog shows and the launch log and the event log record, and Pro Tools' own dialogs coming and
// going while the hand-over waits, which the launch log records.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "model/number_text.h"
#include "platform/string_table.h"
#include "platform/system.h"

std::uint32_t CLauncherDlg::MillisSinceShellStart() const {
    std::uint32_t now = platform::MillisSinceProcessStart();
    return now > m_nShellMillis ? now - m_nShellMillis : 0;
}

void CLauncherDlg::NoteProcessEnd() {
    std::uint32_t exitCode = 0;
    if (!m_process.HasEnded(&exitCode))
        return;
    // Once: the polling goes on as before, in case Pro Tools started another process of its own.
    m_process.Close();
    // Said where the user looks: the counting caption alone would pass for progress.
    m_ctlMessage.SetWindowText(EarlyEndMessage(exitCode));
    m_log.Write(kLogProcessEnded, ProcessEndedDetails(exitCode));
    m_events.ProToolsEnded(exitCode, MillisSinceShellStart());
}

void CLauncherDlg::NoteProToolsDialog(CWnd* dialog) {
    if (!m_log.IsOn())
        return;
    CString caption;
    if (dialog)
        dialog->GetWindowText(caption);
    if (m_bDialogUp && (!dialog || caption != m_strDialogCaption)) {
        m_log.Write(kLogDialogGone, QuotedDetails(m_strDialogCaption));
        m_bDialogUp = false;
    }
    if (dialog && !m_bDialogUp) {
        m_log.Write(kLogDialogSeen, QuotedDetails(caption));
        m_strDialogCaption = caption;
        m_bDialogUp = true;
    }
}

CString EarlyEndMessage(std::uint32_t exitCode) {
    return platform::FormatText(IDS_ENDED_EARLY, {ExitCodeText(exitCode)});
}
