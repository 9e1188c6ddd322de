// Giving the Pro Tools main window the placement stored in C:\ProToolsScrn.grb.
#include "dialog/launcher_dlg.h"
#include "platform/file.h"

namespace {

constexpr const char kPlacementFile[] = "C:\\ProToolsScrn.grb";

} // namespace

bool CLauncherDlg::RestoreWindowPlacement() {
    CFile file;
    CFileException error;
    if (!file.Open(kPlacementFile, CFile::modeRead | CFile::shareDenyNone, &error))
        return true; // no file, or held without sharing: no placement

    PlacementRecord placement{};
    UINT bytesRead = 0;
    if (!file.Read(&placement, sizeof placement, &bytesRead)) {
        file.Close(); // closed before the report, as when the step is left
        AfxReportFileReadError(file);
        return false;
    }

    // Looked up afresh: the window found by polling may have gone, or countdown never looked.
    m_pProToolsWnd = CWnd::FindWindow(m_strWndClass);
    // A short file leaves part of the record unknown, so it is never applied.
    if (m_pProToolsWnd && bytesRead == sizeof placement) {
        placement.length = sizeof placement;
        m_pProToolsWnd->SetWindowPlacement(placement);
    }
    file.Close();
    return true;
}
