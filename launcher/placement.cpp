// Giving the Pro Tools main window the placement stored in C:\ProToolsScrn.grb.
#include "launcher/launcher_dlg.h"
#include "model/placement_file.h"
#include "model/placement_record.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"

bool CLauncherDlg::RestoreWindowPlacement() {
    CFile file;
    CFileException error;
    if (!file.Open(kPlacementFilePath, CFile::modeRead | CFile::shareDenyNone, &error))
        return true; // no file, or held without sharing: no placement

    std::uint8_t bytes[kPlacementRecordSize] = {};
    UINT bytesRead = 0;
    if (!file.Read(bytes, sizeof bytes, &bytesRead)) {
        file.Close(); // closed before the report, as when the step is left
        AfxReportFileReadError(file);
        return false;
    }

    // Looked up afresh: the window found by polling may have gone, or countdown never looked.
    m_pProToolsWnd = CWnd::FindWindow(m_strWndClass);
    PlacementRecord stored{};
    // In 96-DPI pixels, as the file was captured (see README, "Pixels").
    platform::DpiUnawareScope unaware;
    if (m_pProToolsWnd && DecodePlacement(bytes, bytesRead, &stored))
        m_pProToolsWnd->SetWindowPlacement(RecordToApply(stored));
    file.Close();
    return true;
}
