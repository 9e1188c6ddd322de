// The Hand-over section's Capture: the Pro Tools window watched, so that Capture is offered only
// while its placement can be taken, and that placement handed to the elevated step that writes
// the placement file; and the section's picture of what Capture takes: this machine's desktop
// with the stored placement and the Pro Tools window where it is now, with the line that tells
// the placement file's state.
#include "settings_window/capture.h"

#include "launch_log/placement_words.h"
#include "model/desktop_picture.h"
#include "model/number_text.h"
#include "model/placement_choice.h"
#include "model/picture_palette.h"
#include "placement_step/placement_step.h"
#include "platform/dpi_scope.h"
#include "platform/monitors.h"
#include "platform/paint_dc.h"
#include "platform/string_table.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "settings_window/picture_words.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"
#include "setup/capture.h"
#include "setup/placement_step_text.h"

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

// Why Capture is greyed, for the line beside it, which a screen reader reads with the rest of
// the section; 0 while Capture may be pressed.
UINT CaptureWaitsFor(bool seen, const PlacementRecord& placement) {
    if (!seen)
        return IDS_CAPTURE_START_PRO_TOOLS;
    switch (CaptureRefusalOf(placement.showCmd)) {
    case CaptureRefusal::kMinimised:
        return IDS_CAPTURE_RESTORE;
    case CaptureRefusal::kHidden:
        return IDS_CAPTURE_WAITS_TO_SHOW;
    case CaptureRefusal::kNone:
        break;
    }
    return 0;
}

// The placement file's state, then why Capture is greyed, if it is. ended: the state's text ends
// with a whole sentence, else with a phrase that still wants its full stop.
CString PlacementLine(const CString& fileText, bool ended, bool seen,
                      const PlacementRecord& placement) {
    const UINT why = CaptureWaitsFor(seen, placement);
    if (why == 0)
        return fileText;
    return platform::FormatText(ended ? IDS_SENTENCE_THEN_SENTENCE : IDS_PHRASE_THEN_SENTENCE,
                                {fileText, platform::LoadText(why)});
}

// One desktop into canvas: its monitors and work areas, the Pro Tools window where it is now and
// a placement's rectangle, each with its label where it fits.
void DrawDesktop(CPaintDC& dc, const PicturePalette& palette, const MonitorArea* monitors,
                 int count, const CRect* stored, const CRect* current, const CRect& canvas,
                 UINT storedLabel) {
    DesktopPicture picture = DrawDesktopPicture(monitors, count, stored, current, canvas);
    // Each label as large as its text is drawn at this scale, where it meets no other.
    const CString labels[kPictureLabelCount] = {
        platform::LoadText(IDS_LABEL_PRIMARY), platform::LoadText(IDS_LABEL_PRO_TOOLS_NOW),
        platform::LoadText(picture.storedOnMonitor ? storedLabel : IDS_LABEL_OFF_SCREEN)};
    CRect extents[kPictureLabelCount];
    for (int i = 0; i < kPictureLabelCount; ++i)
        extents[i] = dc.TextExtent(labels[i]);
    LabelPlaces places = PlaceLabels(picture, extents, Inset(canvas, -3));
    const std::uint32_t text = Resolve(palette.text);
    auto label = [&](int which) {
        if (places.shown[which])
            dc.TextInRect(places.boxes[which], labels[which], text);
    };
    for (int i = 0; i < picture.count; ++i) {
        dc.FillSolidRect(picture.monitors[i], Resolve(palette.taskbar));
        dc.FillSolidRect(picture.works[i], Resolve(palette.workArea));
        Frame(dc, picture.monitors[i], palette.monitorEdge);
        if (i == picture.primary)
            label(kLabelPrimary);
    }
    if (picture.hasCurrent) {
        Frame(dc, picture.current, palette.currentEdge);
        label(kLabelCurrent);
    }
    if (picture.hasStored) {
        Frame(dc, picture.stored,
              picture.storedOnMonitor ? palette.storedEdge : palette.offMonitorEdge);
        label(kLabelStored);
    }
}

// The adapted placement's words as the window tells them.
static_assert(IDS_NEXT_CAPTION_BROUGHT - IDS_NEXT_MONITOR_SIZE == kWordCaptionBrought,
              "the window's entries in the order of the placement's words");
const PlacementVocabulary kNextStartWords{nullptr, IDS_NEXT_MONITOR_SIZE};

// What the next start does on this desktop with a placement made for another one, or with one
// off every work area: the choice, and the words that tell it, short for the line under the
// picture and whole for a screen reader; empty when the start applies the placement as stored.
struct NextStart {
    PlacementChoice choice;
    CString line;
    CString words;
};

NextStart NextStartHere(const PlacementSet& set, const MonitorArea* monitors, int count) {
    count = count < kMaxCapturedMonitors ? count : kMaxCapturedMonitors;
    NextStart next;
    next.choice = ChoosePlacement(set, monitors, count);
    const PlacementChoice& choice = next.choice;
    if (count <= 0 || !PlacementAdapted(choice, ChosenStoredRecord(set, choice)))
        return next;
    AdaptedWords words = AdaptedPlacementWords(set, choice, monitors, count, kNextStartWords);
    const CString at = platform::FormatText(
        IDS_RECTANGLE_AT, {SignedText(choice.record.left), SignedText(choice.record.top),
                           SignedText(choice.record.right), SignedText(choice.record.bottom)});
    const CString monitor = SignedText(choice.target + 1);
    const bool captured = choice.placement >= 0;
    next.line = platform::FormatText(
        captured ? IDS_PLACEMENT_MADE_ELSEWHERE : IDS_PLACEMENT_OFF_SCREENS, {monitor, at});
    next.words = captured ? platform::FormatText(IDS_CAPTURED_ELSEWHERE_WORDS,
                                                 {words.captured, words.placed, at})
                          : platform::FormatText(IDS_NEXT_START_WORDS, {words.placed, at});
    return next;
}

} // namespace

void CCapture::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PICTURE, m_picture);
    DDX_Control(pDX, IDC_PLACEMENT_STATE, m_stcPlacement);
    DDX_Control(pDX, IDC_CAPTURE, m_btnCapture);
    m_placements.Exchange(pDX);
}

void CCapture::FollowProgram(const CString& folder, const CString& exeName) {
    m_strFolder = folder;
    m_strExeName = exeName;
}

void CCapture::WatchProTools() {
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
        m_dialog.GotoDlgCtrl(IDOK);
    m_btnCapture.EnableWindow(up ? TRUE : FALSE);
    m_bProToolsSeen = seen;
    m_bProToolsUp = up;
    if (seen)
        m_proToolsPlacement = placement;
    if (changed) {
        m_stcPlacement.SetWindowText(PlacementLine(m_strPlacementText, m_bPlacementTextEnded,
                                                   m_bProToolsSeen, m_proToolsPlacement));
        // The reason beside a greyed Capture comes and goes, and the line's height with it.
        m_host.Rearrange();
        ShowPicture();
    }
}

void CCapture::OnCapture() {
    setup::ProToolsWindow found = setup::FindProToolsWindow(m_strFolder, m_strExeName);
    PlacementRecord placement{};
    if (!setup::ReadProToolsPlacement(found.window, &placement)) {
        AfxMessageBox(platform::LoadText(IDS_CAPTURE_WINDOW_GONE), kMbIconExclamation);
        WatchProTools();
        return;
    }
    // With the desktop it was taken on, merged into what the file holds: one placement for
    // each desktop.
    CapturedPlacement capture;
    capture.record = RecordToApply(placement);
    if (!setup::ReadCapturedDesktop(found.window, capture.record, &capture.desktop)) {
        AfxMessageBox(platform::LoadText(IDS_CAPTURE_NO_MONITORS), kMbIconExclamation);
        WatchProTools();
        return;
    }
    setup::MergedCapture merged =
        setup::MergeCapture(setup::ReadPlacementFileSet(kPlacementFilePath), capture);
    // The approval takes as long as the user does, and the window keeps painting meanwhile; but
    // nothing in it may start anything else before the step has returned.
    m_host.HoldButtons(true);
    placement_step::Outcome outcome =
        placement_step::WriteElevated(m_strProgramPath, merged.set, &m_dialog);
    m_host.HoldButtons(false);
    const bool written = outcome.result == placement_step::Result::kWritten;
    CString told = setup::MergeText(merged.added);
    CString message = setup::PlacementStepText(outcome);
    AfxMessageBox(written && !told.IsEmpty()
                      ? platform::FormatText(IDS_SENTENCE_THEN_SENTENCE, {message, told})
                      : message,
                  written ? kMbIconInformation : kMbIconExclamation);
    ReadPlacementState();
    WatchProTools();
}

// --- the picture and the placement file's state

void CCapture::OnRemovePlacement() {
    PlacementSet rest;
    CString removed;
    if (!m_placements.WithoutChosen(&rest, &removed))
        return;
    m_host.HoldButtons(true);
    placement_step::Outcome outcome = placement_step::WriteElevated(
        m_strProgramPath, rest, &m_dialog, placement_step::Purpose::kRemoval);
    m_host.HoldButtons(false);
    const bool written = outcome.result == placement_step::Result::kWritten;
    CString message = setup::PlacementStepText(outcome);
    AfxMessageBox(written ? platform::FormatText(IDS_PLACEMENT_REMOVED, {removed, message})
                          : message,
                  written ? kMbIconInformation : kMbIconExclamation);
    ReadPlacementState();
}

void CCapture::ReadPlacementState() {
    setup::PlacementFileSet read = setup::ReadPlacementFileSet(kPlacementFilePath);
    m_placementFile = read.file;
    m_placementSet = read.set;
    CapturedDesktop today;
    const bool known = setup::ReadTodaysDesktop(&today);
    m_placements.Show(m_dialog, read, known ? &today : nullptr);
    CString text = platform::FormatText(
        IDS_PLACEMENT_FILE_STATE, {kPlacementFilePath, setup::PlacementFileText(m_placementFile)});
    bool ended = false; // the state is told as a phrase; a sentence after it ends the text
    if (m_placementFile.state == PlacementFileState::kApplies) {
        MonitorArea monitors[kMaxPictureMonitors];
        int count = ReadMonitors(monitors);
        bool onMonitor = true;
        WorkspaceToScreen(NormalRect(m_placementFile.record), monitors, count, &onMonitor);
        CString next = NextStartHere(m_placementSet, monitors, count).line;
        if (next.IsEmpty() && !onMonitor)
            next = platform::LoadText(IDS_PLACEMENT_ON_NO_MONITOR);
        if (!next.IsEmpty()) {
            text = platform::FormatText(IDS_PHRASE_THEN_SENTENCE, {text, next});
            ended = true;
        }
    }
    m_strPlacementText = text;
    m_bPlacementTextEnded = ended;
    m_stcPlacement.SetWindowText(PlacementLine(text, ended, m_bProToolsSeen, m_proToolsPlacement));
    // The line may have grown or shrunk by a line, and the section with it.
    m_host.Rearrange();
    ShowPicture();
}

void CCapture::ShowPicture() {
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
    settings_window::PictureWords words = settings_window::DescribePicture(scene);
    CString next = scene.file == PlacementFileState::kApplies
                       ? NextStartHere(m_placementSet, monitors, scene.count).words
                       : CString();
    m_picture.SetAccessibleText(
        next.IsEmpty() ? words.name
                       : platform::FormatText(IDS_SENTENCE_THEN_SENTENCE, {words.name, next}),
        words.description);
    m_dialog.RedrawNow();
}

void CCapture::Paint(CPaintDC& dc) {
    CRect canvas = m_dialog.GetItemRect(IDC_PICTURE);
    if (canvas.Width() <= 0 || canvas.Height() <= 0)
        return; // left out where the window has no room for it
    const PicturePalette palette = PaletteFor(platform::HighContrastOn());
    dc.FillSolidRect(canvas, Resolve(palette.backdrop));
    MonitorArea monitors[kMaxPictureMonitors];
    int count = ReadMonitors(monitors);
    bool hasStored = m_placementFile.state == PlacementFileState::kApplies;
    CRect stored = NormalRect(m_placementFile.record);
    CRect current = NormalRect(m_proToolsPlacement);
    const CRect* now = m_bProToolsSeen ? &current : nullptr;
    NextStart next = NextStartHere(m_placementSet, monitors, count);
    const PlacementChoice& choice = next.choice;
    bool elsewhere = hasStored && !next.line.IsEmpty() && choice.placement >= 0;
    if (!elsewhere) {
        DrawDesktop(dc, palette, monitors, count, hasStored ? &stored : nullptr, now,
                    Inset(canvas, 6), IDS_LABEL_STORED);
    } else {
        // Made for another desktop: that desktop with the placement as captured on the left,
        // this one with where the next start puts Pro Tools on the right.
        const CapturedDesktop& then =
            m_placementSet.placements[static_cast<std::size_t>(choice.placement)].desktop;
        CRect captured = NormalRect(ChosenStoredRecord(m_placementSet, choice));
        CRect placed = NormalRect(choice.record);
        int middle = canvas.left + canvas.Width() / 2;
        DrawDesktop(dc, palette, then.monitors, then.count, &captured, nullptr,
                    Inset(CRect{canvas.left, canvas.top, middle, canvas.bottom}, 6),
                    IDS_LABEL_CAPTURED);
        DrawDesktop(dc, palette, monitors, count, &placed, now,
                    Inset(CRect{middle, canvas.top, canvas.right, canvas.bottom}, 6),
                    IDS_LABEL_NEXT_START);
    }
    // The picture takes the focus as a field does, and shows it as one.
    if (m_picture.HasFocus())
        dc.DrawFocusRect(Inset(canvas, 2));
}
