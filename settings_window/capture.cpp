// Capture: the Pro Tools window watched, so that Capture is offered only while its placement can
// be taken, and that placement handed to the elevated step that writes the placement file.
#include "settings_window/settings_dlg.h"

#include "placement_step/placement_step.h"
#include "platform/winapp.h"
#include "setup/capture.h"

namespace {

// The buttons that start something; none may while the elevated step runs.
constexpr int kActingButtons[] = {IDC_BROWSE, IDC_CAPTURE, IDC_EXPORT, IDC_IMPORT,
                                  IDC_APPLY,  IDOK,        IDCANCEL};

} // namespace

void CSettingsDlg::WatchProTools() {
    setup::ProToolsWindow found = setup::FindProToolsWindow(m_strFolder, m_strExeName);
    PlacementRecord placement{};
    bool seen = setup::ReadProToolsPlacement(found.window, &placement);
    bool up = seen && CaptureRefusalOf(placement.showCmd) == CaptureRefusal::kNone;
    bool moved = seen && (placement.left != m_proToolsPlacement.left ||
                          placement.top != m_proToolsPlacement.top ||
                          placement.right != m_proToolsPlacement.right ||
                          placement.bottom != m_proToolsPlacement.bottom);
    bool changed = seen != m_bProToolsSeen || up != m_bProToolsUp || moved;
    // A disabled control keeps no focus, and a window without one hears no keys: hand it on.
    if (!up && m_btnCapture.HasFocus())
        GotoDlgCtrl(IDOK);
    m_btnCapture.EnableWindow(up ? TRUE : FALSE);
    m_bProToolsSeen = seen;
    m_bProToolsUp = up;
    if (seen)
        m_proToolsPlacement = placement;
    if (changed)
        ShowPicture();
}

void CSettingsDlg::OnCapture() {
    setup::ProToolsWindow found = setup::FindProToolsWindow(m_strFolder, m_strExeName);
    PlacementRecord placement{};
    if (!setup::ReadProToolsPlacement(found.window, &placement)) {
        AfxMessageBox("The Pro Tools window is gone: nothing was captured.", kMbIconExclamation);
        WatchProTools();
        return;
    }
    // The approval takes as long as the user does, and the window keeps painting meanwhile; but
    // nothing in it may start anything else before the step has returned.
    HoldButtons(true);
    placement_step::Outcome outcome =
        placement_step::WriteElevated(m_strProgramPath, placement, this);
    HoldButtons(false);
    AfxMessageBox(outcome.message, outcome.result == placement_step::Result::kWritten
                                       ? kMbIconInformation
                                       : kMbIconExclamation);
    ReadPlacementState();
    WatchProTools();
}

void CSettingsDlg::HoldButtons(bool hold) {
    if (hold) {
        KillTimer(TIMER_WATCH); // it would offer Capture again
        bool focused = false;
        for (int id : kActingButtons)
            focused = focused || CWnd::FromHandle(GetDlgItem(id))->HasFocus();
        // A disabled control keeps no focus; the sign-in box is the one no policy disables.
        if (focused)
            GotoDlgCtrl(IDC_AUTOSTART);
        for (int id : kActingButtons)
            CWnd::FromHandle(GetDlgItem(id))->EnableWindow(FALSE);
        return;
    }
    for (int id : kActingButtons)
        CWnd::FromHandle(GetDlgItem(id))->EnableWindow(TRUE);
    ShowPolicy();    // Browse, when the policy fixes the program
    WatchProTools(); // Capture, when Pro Tools is up
    GotoDlgCtrl(m_bProToolsUp ? IDC_CAPTURE : IDOK);
    SetTimer(TIMER_WATCH, kWatchInterval);
}
