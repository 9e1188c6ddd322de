// The programs found on this machine: while the program Kelvara would start is not there, the
// Pro Tools section lists the Pro Tools programs Windows and the installers know of, and "Use
// this" takes one as Browse would. The list takes the edition line's place, so the window keeps
// its size.
#include "settings_window/settings_dlg.h"

#include "model/found_programs.h"
#include "settings/settings_reader.h"
#include "setup/find_pro_tools.h"

CSettingsDlg::FoundRow CSettingsDlg::ShowFoundPrograms(bool programThere) {
    // A program the administrator fixed cannot be changed here, so nothing is offered for it.
    const bool fixed = m_saved[settings::Id::kFolder].origin == settings::Origin::kPolicy ||
                       m_saved[settings::Id::kExecutable].origin == settings::Origin::kPolicy;
    const bool offered = !programThere && !fixed;
    if (offered && !m_bSearched) {
        m_bSearched = true;
        setup::FindProTools(&m_found);
        // A row fits the closed box, its path shortened in the middle so that the file name
        // stays: the box's width in average characters (four horizontal dialog units each),
        // less about three for the arrow's button and one for the margins.
        CRect box = GetItemRect(IDC_FOUND);
        CRect average = MapDialogRect(CRect{0, 0, 4, 0});
        const int chars = average.right > 0 ? box.Width() / average.right - 4 : 0;
        for (int i = 0; i < m_found.Count(); ++i)
            m_cmbFound.AddString(FoundProgramShortText(m_found.At(i), chars));
        m_cmbFound.SetCurSel(0);
        OnFoundChosen();
        // The open list may be wider than the box: it reaches to the window's right edge (the
        // box starts at about a fifth of its width).
        CRect client;
        GetClientRect(&client);
        m_cmbFound.SetDroppedWidth(client.Width() * 4 / 5);
    }
    const bool listed = offered && m_found.Count() > 0;
    const int show = listed ? kSwShowNormal : kSwHide;
    m_stcFoundLabel.ShowWindow(show);
    m_cmbFound.ShowWindow(show);
    m_btnUseFound.ShowWindow(show);
    m_stcEdition.ShowWindow(listed ? kSwHide : kSwShowNormal);
    if (listed)
        return FoundRow::kListed;
    return offered ? FoundRow::kNothingFound : FoundRow::kNotOffered;
}

void CSettingsDlg::OnFoundChosen() {
    int row = m_cmbFound.GetCurSel();
    if (row >= 0 && row < m_found.Count())
        m_cmbFound.SetHoverText(FoundProgramText(m_found.At(row)));
}

void CSettingsDlg::OnUseFound() {
    int row = m_cmbFound.GetCurSel();
    if (row < 0 || row >= m_found.Count())
        return;
    // Checked again as Browse checks a file: it may have gone since the search.
    if (ChooseProgram(m_found.At(row).path))
        GotoDlgCtrl(IDC_PROGRAM_PATH); // the list is hidden now; the path says what was taken
}
