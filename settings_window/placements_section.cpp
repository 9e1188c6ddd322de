// The list of placements in the Hand-over section, and Remove.
#include "settings_window/placements_section.h"

#include "model/number_text.h"
#include "platform/string_table.h"
#include "platform/winapp.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"

namespace {

// "2: 2 monitors, 1920x1080 and 1280x1024 (this desktop)"
CString RowText(std::size_t index, const CapturedPlacement& placement, bool today) {
    return platform::FormatText(today ? IDS_PLACEMENT_ROW_TODAY : IDS_PLACEMENT_ROW,
                                {UnsignedText(static_cast<std::uint32_t>(index + 1)),
                                 setup::DesktopText(placement.desktop)});
}

} // namespace

void CPlacementsSection::Exchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PLACEMENTS_LABEL, m_stcLabel);
    DDX_Control(pDX, IDC_PLACEMENTS, m_cmbPlacements);
    DDX_Control(pDX, IDC_REMOVE_PLACEMENT, m_btnRemove);
}

// Refills the list and decides whether the row is wanted, but leaves showing or hiding it to
// ShowRow, which has to run afterwards for m_bShown to take effect.
void CPlacementsSection::Show(CDialog& dialog, const setup::PlacementFileSet& file,
                              const CapturedDesktop* today) {
    // A file that does not apply leaves an empty set, so nothing from an earlier reading can be
    // listed or removed.
    m_set = file.file.state == PlacementFileState::kApplies ? file.set : PlacementSet{};
    m_cmbPlacements.ResetContent();
    const bool listed = m_set.part == DesktopPart::kDesktops && !m_set.placements.empty();
    int match = listed && today ? MatchingPlacement(m_set, *today) : -1;
    if (listed) {
        // Rows go in by the set's own order, because WithoutChosen uses the selected row as an
        // index into m_set.
        for (std::size_t i = 0; i < m_set.placements.size(); ++i)
            m_cmbPlacements.AddString(
                RowText(i, m_set.placements[i], static_cast<int>(i) == match));
    }
    // Without a match the first row is selected.
    m_cmbPlacements.SetCurSel(match >= 0 ? match : 0);
    // A file keeps one placement at least: the last one goes with a new capture, not Remove.
    m_bRemovable = listed && m_set.placements.size() > 1;
    m_bShown = m_bRemovable;
    OfferRemove(dialog);
}

void CPlacementsSection::ShowRow(CDialog& dialog, int fallback) {
    // This has to come before the hiding, while the controls can still report the focus.
    if (!m_bShown && (m_cmbPlacements.HasFocus() || m_btnRemove.HasFocus()))
        dialog.GotoDlgCtrl(fallback); // a hidden control keeps no focus
    const int command = m_bShown ? kSwShowNormal : kSwHide;
    m_stcLabel.ShowWindow(command);
    m_cmbPlacements.ShowWindow(command);
    m_btnRemove.ShowWindow(command);
}

// The focus moves to the list before the button is disabled, as a disabled control that keeps it
// leaves the keyboard without effect.
void CPlacementsSection::OfferRemove(CDialog& dialog) {
    if (!m_bRemovable && m_btnRemove.HasFocus())
        dialog.GotoDlgCtrl(IDC_PLACEMENTS);
    m_btnRemove.EnableWindow(m_bRemovable ? TRUE : FALSE);
}

// Works on a copy: m_set stays as the file was read until the next Show, and both outputs are left
// untouched when the result is false.
bool CPlacementsSection::WithoutChosen(PlacementSet* rest, CString* removed) const {
    int chosen = m_cmbPlacements.GetCurSel();
    // No selection gives a negative index, which is refused before the cast to an unsigned type
    // could turn it into a huge one.
    if (!m_bRemovable || chosen < 0 || chosen >= static_cast<int>(m_set.placements.size()))
        return false;
    PlacementSet without = m_set;
    const CapturedPlacement placement = m_set.placements[static_cast<std::size_t>(chosen)];
    if (RemovePlacement(&without, static_cast<std::size_t>(chosen)) != Removal::kRemoved)
        return false;
    *rest = without;
    *removed = platform::FormatText(IDS_REMOVED_PLACEMENT,
                                    {UnsignedText(static_cast<std::uint32_t>(chosen + 1)),
                                     setup::CapturedPlacementText(placement)});
    return true;
}
