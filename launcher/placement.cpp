// Giving the Pro Tools main window the placement stored in C:\ProToolsScrn.grb.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "model/placement_record.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/system_error.h"

namespace {

// The system's errors for a file that is not there.
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;

} // namespace

void CLauncherDlg::LogPlacement(PlacementOutcome outcome, unsigned code, const CRect& rect) {
    m_log.Write(kLogPlacement, PlacementDetails(outcome, code, rect));
    m_events.Placement(outcome, code, rect);
}

bool CLauncherDlg::RestoreWindowPlacement() {
    CFile file;
    CFileException error;
    if (!file.Open(kPlacementFilePath, CFile::modeRead | CFile::shareDenyNone, &error)) {
        // No file, held without sharing, or a folder in its place: no placement.
        bool missing = error.m_cause == kErrorFileNotFound || error.m_cause == kErrorPathNotFound;
        PlacementOutcome outcome =
            missing ? PlacementOutcome::kNoFile
            : platform::KindOf(kPlacementFilePath) == platform::PathKind::kFolder
                ? PlacementOutcome::kFolder
                : PlacementOutcome::kOpenError;
        LogPlacement(outcome, static_cast<unsigned>(error.m_cause));
        return true;
    }

    std::uint8_t bytes[kPlacementRecordSize] = {};
    UINT bytesRead = 0;
    if (!file.Read(bytes, sizeof bytes, &bytesRead)) {
        LogPlacement(PlacementOutcome::kReadError, platform::LastErrorCode());
        file.Close(); // closed before the report, as when the step is left
        AfxReportFileReadError(file);
        return false;
    }

    // Looked up afresh: the window found by polling may have gone, or countdown never looked.
    m_pProToolsWnd = CWnd::FindWindow(m_strWndClass);
    PlacementRecord stored{};
    // In 96-DPI pixels, as the file was captured: the system scales them to the monitor's DPI,
    // so one record puts Pro Tools in the same place whatever scaling the studio has set.
    platform::DpiUnawareScope unaware;
    if (!m_pProToolsWnd) {
        LogPlacement(PlacementOutcome::kNoWindow);
    } else if (!DecodePlacement(bytes, bytesRead, &stored)) {
        LogPlacement(PlacementOutcome::kTooShort);
    } else {
        // Never hidden or minimised, whatever the file says: a normal window at its rectangle.
        PlacementRecord applied = RecordForStart(stored);
        bool asStored = applied.showCmd == stored.showCmd;
        bool placed = m_pProToolsWnd->SetWindowPlacement(applied) != FALSE;
        LogPlacement(!placed    ? PlacementOutcome::kRefused
                     : asStored ? PlacementOutcome::kApplied
                                : PlacementOutcome::kAppliedAsNormal,
                     asStored ? 0 : stored.showCmd,
                     CRect{applied.left, applied.top, applied.right, applied.bottom});
    }
    file.Close();
    return true;
}
