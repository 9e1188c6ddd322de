// The timers that take the dialog from its first moment to the hand-over.
#include "launcher/launcher_dlg.h"
#include "launcher/timers.h"
#include "model/captions.h"
#include "model/editions.h"
#include "launch_log/log_text.h"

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
