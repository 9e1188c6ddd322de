// The window's sections placed to fit the work area of its monitor (model/window_layout.h
// decides where), and the lines of the lower section that have nothing to say taken out, so that
// no empty band stands above the last start's line. Every position is the template's, moved:
// the controls keep their sizes, and so their text keeps the room the template gave it; only the
// delay's arrows are first made as wide as the scale makes them, and the placement line no taller
// than its text.
#include "settings_window/window_layout.h"

#include <initializer_list>

#include "model/window_layout.h"
#include "settings_window/settings_ids.h"

namespace {

constexpr int kMostSectionItems = 9;

struct SectionItems {
    LayoutSection section;
    int ids[kMostSectionItems];
    int count;
};

// Each section's controls, in the template's order: every control of the template is in one.
constexpr SectionItems kSections[] = {
    {kSectionProTools,
     {IDC_GROUP_PRO_TOOLS, IDC_PROGRAM_LABEL, IDC_PROGRAM_PATH, IDC_BROWSE, IDC_PROGRAM_STATE,
      IDC_EDITION, IDC_FOUND_LABEL, IDC_FOUND, IDC_USE_FOUND},
     9},
    {kSectionStart,
     {IDC_GROUP_START, IDC_DELAY_LABEL, IDC_DELAY, IDC_DELAY_SPIN, IDC_DELAY_MEANING},
     5},
    {kSectionHandOver,
     {IDC_GROUP_HAND_OVER, IDC_MAXIMIZE, IDC_PICTURE, IDC_PLACEMENT_STATE, IDC_CAPTURE,
      IDC_PLACEMENTS_LABEL, IDC_PLACEMENTS, IDC_REMOVE_PLACEMENT},
     8},
    {kSectionLower, {IDC_NOTES, IDC_AUTOSTART, IDC_AUTOSTART_NOTE, IDC_POLICY, IDC_LAST_START}, 5},
    {kSectionButtons, {IDC_EXPORT, IDC_IMPORT, IDOK, IDCANCEL, IDC_APPLY}, 5},
};

// The lines of the lower section that are often empty.
bool MayBeLeftOut(int id) {
    return id == IDC_NOTES || id == IDC_AUTOSTART_NOTE || id == IDC_POLICY;
}

// The least height of the picture, in dialog units: below it the monitors are too small to see.
constexpr int kPictureMinUnits = 40;

CRect Moved(const CRect& r, int dx, int dy) {
    return CRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The delay's up-down control as wide as the scale makes its arrows, and never narrower than the
// system made it. The system sizes it beside its buddy at a width of its own, which at 200% may
// be that of 100% (Wine's is 16 pixels at every scale); the room it gains is taken from the
// buddy's right, which holds two digits.
constexpr int kArrowsUnits = 11;

void WidenDelayArrows(CDialog& dialog) {
    CRect spin = dialog.GetItemRect(IDC_DELAY_SPIN);
    CRect buddy = dialog.GetItemRect(IDC_DELAY);
    if (spin.Height() <= 0 || buddy.Height() <= 0)
        return; // not placed beside its buddy
    int wanted = dialog.MapDialogRect(CRect{0, 0, kArrowsUnits, 0}).right;
    int extra = wanted - spin.Width();
    if (extra <= 0)
        return;
    spin.left -= extra;
    buddy.right -= extra;
    dialog.MoveItem(IDC_DELAY, buddy);
    dialog.MoveItem(IDC_DELAY_SPIN, spin);
}

} // namespace

CRect CSettingsLayout::TemplatePlace(int id) const {
    for (int i = 0; i < m_templatePlaceCount; ++i) {
        if (m_templatePlaces[i].id == id)
            return m_templatePlaces[i].rect;
    }
    return CRect{};
}

void CSettingsLayout::Arrange(CDialog& dialog, int placementLineHeight, bool placementsShown) {
    if (m_templatePlaceCount == 0) {
        WidenDelayArrows(dialog);
        for (const SectionItems& section : kSections) {
            for (int i = 0; i < section.count && m_templatePlaceCount < kArrangedItems; ++i)
                m_templatePlaces[m_templatePlaceCount++] =
                    ItemPlace{section.ids[i], dialog.GetItemRect(section.ids[i])};
        }
    }

    // Each section's box in the template, and the lower section as it is without its empty lines.
    CRect boxes[kSectionCount];
    for (const SectionItems& section : kSections) {
        CRect box;
        bool any = false;
        for (int i = 0; i < section.count; ++i) {
            CRect r = TemplatePlace(section.ids[i]);
            if (r.Width() <= 0 && r.Height() <= 0)
                continue; // not in this template
            if (!any) {
                box = r;
                any = true;
                continue;
            }
            box.left = r.left < box.left ? r.left : box.left;
            box.top = r.top < box.top ? r.top : box.top;
            box.right = r.right > box.right ? r.right : box.right;
            box.bottom = r.bottom > box.bottom ? r.bottom : box.bottom;
        }
        boxes[section.section] = box;
    }
    // The lower section's lines one below the other, each keeping the space above it, except
    // that a line left out takes its space with it.
    int lowerOffsets[kMostSectionItems] = {};
    const SectionItems& lower = kSections[kSectionLower];
    int lowerBottom = boxes[kSectionLower].top;
    int previousBottom = boxes[kSectionLower].top;
    for (int i = 0; i < lower.count; ++i) {
        int id = lower.ids[i];
        CRect r = TemplatePlace(id);
        CWnd* item = CWnd::FromHandle(dialog.GetDlgItem(id));
        if (!item)
            continue;
        CString text;
        item->GetWindowText(text);
        bool shown = !(MayBeLeftOut(id) && text.IsEmpty());
        item->ShowWindow(shown ? kSwShowNormal : kSwHide);
        int space = i == 0 ? 0 : r.top - previousBottom;
        previousBottom = r.bottom;
        if (!shown)
            continue;
        int top = lowerBottom == boxes[kSectionLower].top ? lowerBottom : lowerBottom + space;
        lowerOffsets[i] = top - r.top;
        lowerBottom = top + r.Height();
    }

    CRect picture = TemplatePlace(IDC_PICTURE);
    CRect belowPicture = TemplatePlace(IDC_PLACEMENT_STATE);
    // The placement line as tall as its text, Capture beside it: the section ends the template's
    // space below the lower of the two, with no empty band under Capture.
    CRect capture = TemplatePlace(IDC_CAPTURE);
    int textBottom = belowPicture.top + placementLineHeight;
    int contentBottom = textBottom > capture.bottom ? textBottom : capture.bottom;
    int spare = belowPicture.Height() > 0 && contentBottom < belowPicture.bottom
                    ? belowPicture.bottom - contentBottom
                    : 0;
    // The placements' row below the line: out with its space while the file keeps one at most.
    int rowSpace = 0;
    if (!placementsShown) {
        for (int id : {IDC_PLACEMENTS_LABEL, IDC_PLACEMENTS, IDC_REMOVE_PLACEMENT}) {
            CRect r = TemplatePlace(id);
            if (r.Height() > 0 && r.bottom - belowPicture.bottom > rowSpace)
                rowSpace = r.bottom - belowPicture.bottom;
        }
    }
    CRect margin = dialog.MapDialogRect(CRect{0, 0, 7, 4});
    CRect gap = dialog.MapDialogRect(CRect{0, 0, 0, 4});
    CRect least = dialog.MapDialogRect(CRect{0, 0, 0, kPictureMinUnits});
    CRect work = dialog.WorkArea();
    CRect frame = dialog.FrameSize();

    LayoutInput input;
    for (int i = 0; i < kSectionCount; ++i)
        input.heights[i] = boxes[i].Height();
    input.heights[kSectionLower] = lowerBottom - boxes[kSectionLower].top;
    input.heights[kSectionHandOver] -= spare + rowSpace;
    input.width = boxes[kSectionProTools].Width();
    input.margin = margin.right;
    input.gap = gap.bottom;
    input.picture = picture.Height();
    input.pictureMin = least.bottom;
    input.pictureGap = belowPicture.top - picture.bottom;
    input.availableWidth = work.Width() - frame.right;
    input.availableHeight = work.Height() - frame.bottom;
    WindowLayout layout = ChooseLayout(input);

    for (const SectionItems& section : kSections) {
        const CRect& box = boxes[section.section];
        int dx = layout.sections[section.section].x - box.left;
        int dy = layout.sections[section.section].y - box.top;
        for (int i = 0; i < section.count; ++i) {
            int id = section.ids[i];
            CRect r = TemplatePlace(id);
            if (r.Width() <= 0 && r.Height() <= 0)
                continue;
            int extra = 0; // in the hand-over section: what the picture gave up
            if (section.section == kSectionLower)
                extra = lowerOffsets[i];
            CRect placed = Moved(r, dx, dy + extra);
            if (section.section == kSectionHandOver) {
                int shrink = layout.picture > 0 ? picture.Height() - layout.picture
                                                : picture.Height() + input.pictureGap;
                if (id == IDC_PICTURE)
                    placed.bottom = placed.top + layout.picture;
                else if (id == IDC_GROUP_HAND_OVER)
                    placed.bottom -= shrink + spare + rowSpace;
                else if (r.top >= picture.bottom)
                    placed = Moved(placed, 0, -shrink);
                if (id == IDC_PLACEMENT_STATE)
                    placed.bottom -= spare;
                else if (r.top >= belowPicture.bottom)
                    placed = Moved(placed, 0, -spare); // the placements' row, below the line
            }
            dialog.MoveItem(id, placed);
        }
    }
    CWnd* pictureItem = CWnd::FromHandle(dialog.GetDlgItem(IDC_PICTURE));
    if (pictureItem && layout.picture <= 0 && pictureItem->HasFocus())
        dialog.GotoDlgCtrl(IDOK); // a hidden control keeps no focus
    if (pictureItem)
        pictureItem->ShowWindow(layout.picture > 0 ? kSwShowNormal : kSwHide);
    dialog.FitClientSize(layout.clientWidth, layout.clientHeight);
    dialog.RedrawNow();
}
