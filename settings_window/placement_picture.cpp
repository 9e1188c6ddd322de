// The Hand-over section's picture: this machine's desktop with the stored placement and the Pro
// Tools window where it is now, and the line that tells the placement file's state.
#include "settings_window/settings_dlg.h"

#include "model/desktop_picture.h"
#include "model/picture_palette.h"
#include "model/picture_words.h"
#include "platform/dpi_scope.h"
#include "platform/monitors.h"
#include "platform/paint_dc.h"
#include "platform/system.h"
#include "setup/placement_file.h"

namespace {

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

std::uint32_t Resolve(const PaletteColor& color) {
    return color.system >= 0 ? platform::SystemColor(color.system) : color.rgb;
}

void Frame(CPaintDC& dc, const CRect& rect, const PaletteLine& line) {
    PenStyle style = line.kind == LineKind::kDashed   ? PenStyle::kDash
                     : line.kind == LineKind::kDotted ? PenStyle::kDot
                                                      : PenStyle::kSolid;
    dc.DrawFrame(rect, Resolve(line.color), line.width, style);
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
    ShowPicture();
}

void CSettingsDlg::ShowPicture() {
    MonitorArea monitors[kMaxPictureMonitors];
    PictureScene scene;
    scene.monitors = monitors;
    scene.count = ReadMonitors(monitors);
    scene.file = m_placementFile.state;
    scene.stored = NormalRect(m_placementFile.record);
    scene.proToolsSeen = m_bProToolsSeen;
    scene.proToolsMinimised = m_bProToolsSeen && CaptureRefusalOf(m_proToolsPlacement.showCmd) ==
                                                     CaptureRefusal::kMinimised;
    scene.current = NormalRect(m_proToolsPlacement);
    PictureWords words = DescribePicture(scene);
    m_picture.SetAccessibleText(words.name, words.description);
    RedrawNow();
}

void CSettingsDlg::OnSysColorChange() {
    // A high-contrast theme switched on or off, or its colours changed: the picture's palette
    // follows at the next paint.
    RedrawNow();
    Default(); // the controls hear of it too
}

void CSettingsDlg::OnPaint() {
    CPaintDC dc(this);
    PaintPicture(dc);
}

void CSettingsDlg::PaintPicture(CPaintDC& dc) {
    CRect canvas = GetItemRect(IDC_PICTURE);
    if (canvas.Width() <= 0 || canvas.Height() <= 0)
        return; // left out where the window has no room for it
    const PicturePalette palette = PaletteFor(platform::HighContrastOn());
    dc.FillSolidRect(canvas, Resolve(palette.backdrop));
    MonitorArea monitors[kMaxPictureMonitors];
    int count = ReadMonitors(monitors);
    bool hasStored = m_placementFile.state == PlacementFileState::kApplies;
    CRect stored = NormalRect(m_placementFile.record);
    CRect current = NormalRect(m_proToolsPlacement);
    DesktopPicture picture =
        DrawDesktopPicture(monitors, count, hasStored ? &stored : nullptr,
                           m_bProToolsSeen ? &current : nullptr, Inset(canvas, 6));
    const std::uint32_t text = Resolve(palette.text);
    for (int i = 0; i < picture.count; ++i) {
        dc.FillSolidRect(picture.monitors[i], Resolve(palette.taskbar));
        dc.FillSolidRect(picture.works[i], Resolve(palette.workArea));
        Frame(dc, picture.monitors[i], palette.monitorEdge);
        if (i == picture.primary)
            dc.TextInRect(TopLine(picture.works[i]), "Primary", text);
    }
    if (picture.hasCurrent) {
        Frame(dc, picture.current, palette.currentEdge);
        CRect label = picture.current;
        label.top =
            label.bottom - (label.Height() > 2 * kLabelHeight ? kLabelHeight : label.Height());
        dc.TextInRect(label, "Pro Tools now", text);
    }
    if (picture.hasStored) {
        Frame(dc, picture.stored,
              picture.storedOnMonitor ? palette.storedEdge : palette.offMonitorEdge);
        dc.TextInRect(picture.stored, picture.storedOnMonitor ? "Stored" : "Off-screen", text);
    }
    // The picture takes the focus as a field does, and shows it as one.
    if (m_picture.HasFocus())
        dc.DrawFocusRect(Inset(canvas, 2));
}
