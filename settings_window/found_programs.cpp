// The programs found on this machine: while the program Kelvara would start is not there, the
// Pro Tools section lists the Pro Tools programs Windows and the installers know of, and "Use
// this" takes one as Browse would. The list takes the edition line's place, so the window keeps
// its size.
#include "settings_window/found_programs.h"

#include "platform/string_table.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"
#include "setup/find_pro_tools.h"

void CFoundRow::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_FOUND_LABEL, m_stcLabel);
    DDX_Control(pDX, IDC_FOUND, m_cmbFound);
    DDX_Control(pDX, IDC_USE_FOUND, m_btnUse);
}

CFoundRow::Shown CFoundRow::Show(bool offered, CStatic& editionLine) {
    if (offered && !m_bSearched) {
        m_bSearched = true;
        setup::FindProTools(&m_found);
        // A row fits the closed box, its path shortened in the middle so that the file name
        // stays: the box's width in average characters (four horizontal dialog units each),
        // less about three for the arrow's button and one for the margins.
        CRect box = m_dialog.GetItemRect(IDC_FOUND);
        CRect average = m_dialog.MapDialogRect(CRect{0, 0, 4, 0});
        const int chars = average.right > 0 ? box.Width() / average.right - 4 : 0;
        for (int i = 0; i < m_found.Count(); ++i)
            m_cmbFound.AddString(setup::FoundProgramShortText(m_found.At(i), chars));
        m_cmbFound.SetCurSel(0);
        OnChosen();
        // The open list may be wider than the box: it reaches to the window's right edge (the
        // box starts at about a fifth of its width).
        CRect client;
        m_dialog.GetClientRect(&client);
        m_cmbFound.SetDroppedWidth(client.Width() * 4 / 5);
    }
    const bool listed = offered && m_found.Count() > 0;
    const int show = listed ? kSwShowNormal : kSwHide;
    m_stcLabel.ShowWindow(show);
    m_cmbFound.ShowWindow(show);
    m_btnUse.ShowWindow(show);
    editionLine.ShowWindow(listed ? kSwHide : kSwShowNormal);
    if (listed)
        return Shown::kListed;
    return offered ? Shown::kNothingFound : Shown::kNotOffered;
}

void CFoundRow::OnChosen() {
    int row = m_cmbFound.GetCurSel();
    if (row >= 0 && row < m_found.Count())
        m_cmbFound.SetHoverText(setup::FoundProgramText(m_found.At(row)));
}

const char* CFoundRow::ChosenPath() const {
    int row = m_cmbFound.GetCurSel();
    if (row < 0 || row >= m_found.Count())
        return nullptr;
    return m_found.At(row).path;
}
