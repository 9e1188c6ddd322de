// The programs found on this machine: while the program Kelvara would start is not there, the
// Pro Tools section lists the Pro Tools programs Windows and the installers know of, and "Use
// this" takes one as Browse would. The list takes the edition line's place, so the window keeps
// its size.
#include "settings_window/settings_dlg.h"

#include "settings/settings_reader.h"
#include "setup/find_pro_tools.h"

bool CSettingsDlg::ShowFoundPrograms(bool programThere) {
    // A program the administrator fixed cannot be changed here, so nothing is offered for it.
    const bool fixed = m_saved.folderOrigin == settings::Origin::kPolicy ||
                       m_saved.exeOrigin == settings::Origin::kPolicy;
    if (!programThere && !fixed && !m_bSearched) {
        m_bSearched = true;
        setup::FindProTools(&m_found);
        for (int i = 0; i < m_found.Count(); ++i)
            m_cmbFound.AddString(FoundProgramText(m_found.At(i)));
        m_cmbFound.SetCurSel(0);
        // A row names the whole path, longer than the box: the open list reaches to the
        // window's right edge (the box starts at about a fifth of its width).
        CRect client;
        GetClientRect(&client);
        m_cmbFound.SetDroppedWidth(client.Width() * 4 / 5);
    }
    const bool listed = !programThere && !fixed && m_found.Count() > 0;
    const int show = listed ? kSwShowNormal : kSwHide;
    m_stcFoundLabel.ShowWindow(show);
    m_cmbFound.ShowWindow(show);
    m_btnUseFound.ShowWindow(show);
    m_stcEdition.ShowWindow(listed ? kSwHide : kSwShowNormal);
    return listed;
}

void CSettingsDlg::OnUseFound() {
    int row = m_cmbFound.GetCurSel();
    if (row < 0 || row >= m_found.Count())
        return;
    // Checked again as Browse checks a file: it may have gone since the search.
    if (ChooseProgram(m_found.At(row).path))
        GotoDlgCtrl(IDC_PROGRAM_PATH); // the list is hidden now; the path says what was taken
}
