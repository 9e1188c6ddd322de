// The Hand-over section's picture: this machine's desktop with the stored placement and the Pro
// Tools window where it is now, and the line that tells the placement file's state.
#include "settings_window/settings_dlg.h"

#include "model/desktop_picture.h"
#include "platform/dpi_scope.h"
#include "platform/monitors.h"
#include "platform/paint_dc.h"
#include "setup/placement_file.h"

namespace {

// Colours as 0x00BBGGRR.
constexpr std::uint32_t kBackdrop = 0x00505050;
constexpr std::uint32_t kTaskbar = 0x00303030;
constexpr std::uint32_t kWorkArea = 0x00F0D8B0;
constexpr std::uint32_t kMonitorEdge = 0x00000000;
constexpr std::uint32_t kStoredEdge = 0x00C04000;
constexpr std::uint32_t kOffMonitorEdge = 0x000000E0;
constexpr std::uint32_t kCurrentEdge = 0x00008000;

// The monitors in the placement file's pixels: a placement is read and applied in 96-DPI pixels.
int ReadMonitors(MonitorArea* monitors) {
    platform::DpiUnawareScope unaware;
    int count = platform::EnumerateMonitors(monitors, kMaxPictureMonitors);
    return count < kMaxPictureMonitors ? count : kMaxPictureMonitors;
}

CRect NormalRect(const PlacementRecord& record) {
    return CRect{record.left, record.top, record.right, record.bottom};
}

// The strip at the top of a rectangle that one line of a label takes, so that labels of
// rectangles drawn over each other rarely meet.
constexpr int kLabelHeight = 18;

CRect TopLine(const CRect& rect) {
    CRect line = rect;
    if (line.Height() > 2 * kLabelHeight)
        line.bottom = line.top + kLabelHeight;
    return line;
}

CRect Inset(const CRect& rect, int by) {
    return CRect{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

} // namespace

void CSettingsDlg::ReadPlacementState() {
    m_placementFile = setup::ReadPlacementFile(kPlacementFilePath);
    CString text = CString(kPlacementFilePath) + ": " + setup::PlacementFileText(m_placementFile);
    if (m_placementFile.state == PlacementFileState::kApplies) {
        MonitorArea monitors[kMaxPictureMonitors];
        int count = ReadMonitors(monitors);
        bool onMonitor = true;
        WorkspaceToScreen(NormalRect(m_placementFile.record), monitors, count, &onMonitor);
        if (!onMonitor)
            text += ". It lies on no monitor of this machine: Windows will move it onto one.";
    }
    m_stcPlacement.SetWindowText(text);
    RedrawNow();
}

void CSettingsDlg::OnPaint() {
    CPaintDC dc(this);
    PaintPicture(dc);
}

void CSettingsDlg::PaintPicture(CPaintDC& dc) {
    CRect canvas = GetItemRect(IDC_PICTURE);
    dc.FillSolidRect(canvas, kBackdrop);
    MonitorArea monitors[kMaxPictureMonitors];
    int count = ReadMonitors(monitors);
    bool hasStored = m_placementFile.state == PlacementFileState::kApplies;
    CRect stored = NormalRect(m_placementFile.record);
    CRect current = NormalRect(m_proToolsPlacement);
    DesktopPicture picture =
        DrawDesktopPicture(monitors, count, hasStored ? &stored : nullptr,
                           m_bProToolsSeen ? &current : nullptr, Inset(canvas, 6));
    for (int i = 0; i < picture.count; ++i) {
        dc.FillSolidRect(picture.monitors[i], kTaskbar);
        dc.FillSolidRect(picture.works[i], kWorkArea);
        dc.FrameRect(picture.monitors[i], kMonitorEdge);
        if (i == picture.primary)
            dc.TextInRect(TopLine(picture.works[i]), "Primary");
    }
    if (picture.hasCurrent) {
        dc.FrameRect(picture.current, kCurrentEdge);
        dc.FrameRect(Inset(picture.current, 1), kCurrentEdge);
        CRect label = picture.current;
        label.top =
            label.bottom - (label.Height() > 2 * kLabelHeight ? kLabelHeight : label.Height());
        dc.TextInRect(label, "Pro Tools now");
    }
    if (picture.hasStored) {
        std::uint32_t edge = picture.storedOnMonitor ? kStoredEdge : kOffMonitorEdge;
        dc.FrameRect(picture.stored, edge);
        dc.FrameRect(Inset(picture.stored, 1), edge);
        dc.TextInRect(picture.stored, picture.storedOnMonitor ? "Stored" : "Off-screen");
    }
}
