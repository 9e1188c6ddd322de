// Giving the Pro Tools main window the placement stored in C:\ProToolsScrn.grb.
#include "launcher/launcher_dlg.h"
#include "launch_log/log_text.h"
#include "launch_log/placement_words.h"
#include "model/captured_desktop.h"
#include "model/desktop_picture.h"
#include "model/placement_choice.h"
#include "model/placement_record.h"
#include "platform/dpi_scope.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/monitors.h"
#include "platform/system_error.h"
#include "platform/window_placement.h"

namespace {

// The system's errors for a file that is not there.
constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
// WPF_ASYNCWINDOWPLACEMENT: the window's own thread applies the placement when it gets to it.
constexpr std::uint32_t kWpfAsyncWindowPlacement = 0x0004;
// How long the read-back gives Pro Tools' thread to take the placement: a window that is not
// busy takes it within a millisecond or two; a busy one is reported where it still is.
constexpr unsigned kReadBackMillis = 15;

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

    // The whole file: the record, and the desktops it was captured on where Kelvara kept them.
    std::uint8_t bytes[kMaxPlacementFileSize] = {};
    UINT bytesRead = 0;
    if (!file.Read(bytes, sizeof bytes, &bytesRead)) {
        LogPlacement(PlacementOutcome::kReadError, platform::LastErrorCode());
        file.Close(); // closed before the report, as when the step is left
        AfxReportFileReadError(file);
        return false;
    }

    // Looked up afresh: the window found by polling may have gone, or countdown never looked.
    m_pProToolsWnd = CWnd::FindWindow(m_strWndClass);
    PlacementSet set;
    // In 96-DPI pixels, as the file was captured: the system scales them to the monitor's DPI,
    // so one record puts Pro Tools in the same place whatever scaling the studio has set.
    platform::DpiUnawareScope unaware;
    if (!m_pProToolsWnd) {
        LogPlacement(PlacementOutcome::kNoWindow);
    } else if (!ReadPlacementSet(bytes, bytesRead, &set)) {
        LogPlacement(PlacementOutcome::kTooShort);
    } else {
        ApplyPlacement(set);
    }
    file.Close();
    return true;
}

void CLauncherDlg::ApplyPlacement(const PlacementSet& set) {
    MonitorArea today[kMaxCapturedMonitors];
    int count = platform::EnumerateMonitors(today, kMaxCapturedMonitors);
    count = count < kMaxCapturedMonitors ? count : kMaxCapturedMonitors;
    PlacementChoice choice = ChoosePlacement(set, today, count);
    const PlacementRecord& stored = ChosenStoredRecord(set, choice);

    // Never hidden or minimised, whatever the file says: a normal window at its rectangle. Asked
    // for without waiting on Pro Tools' thread, which may be busy loading.
    PlacementRecord applied = RecordForStart(choice.record);
    applied.flags |= kWpfAsyncWindowPlacement;
    bool asStored = applied.showCmd == stored.showCmd;
    CRect target{applied.left, applied.top, applied.right, applied.bottom};

    // Across monitors of different scales a window takes its new scale on arriving: moved there
    // first at the size it has, then given its size.
    PlacementRecord now{};
    if (choice.target >= 0 && platform::ReadWindowPlacement(m_pProToolsWnd->m_hWnd, &now)) {
        CRect was =
            WorkspaceToScreen(CRect{now.left, now.top, now.right, now.bottom}, today, count);
        int from = PlacementMonitor(was, today, count);
        if (from >= 0 && today[from].dpi != today[choice.target].dpi) {
            PlacementRecord move = applied;
            move.showCmd = kSwShowNormal;
            move.right = move.left + (now.right - now.left);
            move.bottom = move.top + (now.bottom - now.top);
            m_pProToolsWnd->SetWindowPlacement(move);
        }
    }
    bool placed = m_pProToolsWnd->SetWindowPlacement(applied) != FALSE;
    if (!placed) {
        LogPlacement(PlacementOutcome::kRefused);
        return;
    }

    PlacementOutcome outcome =
        asStored ? PlacementOutcome::kApplied : PlacementOutcome::kAppliedAsNormal;
    unsigned code = asStored ? 0 : stored.showCmd;
    CString details =
        PlacementDetails(outcome, code, target) + PlacementLineSuffix(set, choice, today, count);
    PlacementRecord back{};
    if (platform::ReadWindowPlacementSettled(m_pProToolsWnd->m_hWnd, target, kReadBackMillis,
                                             &back) &&
        (back.left != target.left || back.top != target.top || back.right != target.right ||
         back.bottom != target.bottom))
        details += ReadBackDetails(CRect{back.left, back.top, back.right, back.bottom});
    m_log.Write(kLogPlacement, details);
    bool adapted = PlacementAdapted(choice, stored);
    bool kept = set.part != DesktopPart::kNone || choice.placement >= 0;
    m_events.Placement(outcome, code, target,
                       adapted || kept ? UsedPlacementText(set, choice, kEventPlacementWords)
                                       : CString());
    if (adapted)
        m_events.PlacementAdapted(
            AdaptedPlacementWords(set, choice, today, count, kEventPlacementWords));
}
