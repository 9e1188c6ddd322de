// The timers that take the dialog from its first moment to the hand-over.
#include "dialog/launcher_dlg.h"
#include "launch/timers.h"
#include "model/editions.h"

void CLauncherDlg::OnTimer(TimerId id) {
    CString caption;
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
        caption.Format("%s - %d", m_strTitle.GetString(), m_nCount++);
        SetWindowText(caption);
        RedrawNow();
        if (m_pProToolsWnd) {
            KillTimer(TIMER_POLL);
            SetTimer(TIMER_HANDOVER, kHandoverInterval);
        }
        break;
    case TIMER_COUNTDOWN:
        caption.Format("%s - %d", m_strTitle.GetString(), m_nCount--);
        SetWindowText(caption);
        if (m_nCount < 0) {
            KillTimer(TIMER_COUNTDOWN);
            SetTimer(TIMER_HANDOVER, kHandoverInterval);
        }
        break;
    case TIMER_HANDOVER:
        if (m_bMaximize) {
            caption.Format("%s - Waiting to maximize", m_strTitle.GetString());
            SetWindowText(caption);
            RedrawNow();
            if (CWnd::FindWindow(kDialogWndClass))
                break; // Pro Tools still shows a dialog: test again on the next tick
            KillTimer(TIMER_HANDOVER);
            if (!RestoreWindowPlacement())
                break; // the read failure has been reported; the user closes the dialog
        } else {
            KillTimer(TIMER_HANDOVER);
        }
        SendCloseRequest();
        break;
    default:
        break;
    }
    CDialog::OnTimer(id);
}
