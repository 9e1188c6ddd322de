// The Found row of the Pro Tools section: while the program Kelvara would start is not there,
// the Pro Tools programs Windows and the installers know of, in the edition line's place, so
// that the window keeps its size; "Use this" takes one as Browse would.
#pragma once

#include "model/found_programs.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/static_control.h"

namespace settings_window {

// "Pro Tools 23.12.0.105: C:\Program Files\Avid\Pro Tools\ProTools.exe": a row of the list, in
// the string table's words.
CString FoundRowText(const FoundProgram& program);
// The same with the path shortened in the middle so that the row takes at most maxChars
// characters: the row for a box too narrow for the whole of it.
CString FoundRowShortText(const FoundProgram& program, int maxChars);

} // namespace settings_window

class CFoundRow {
public:
    enum class Shown {
        kNotOffered,   // the program is there, or the administrator fixed it
        kListed,       // the list and Use this are shown
        kNothingFound, // searched, and no Pro Tools on this machine: the edition line says so
    };

    explicit CFoundRow(CDialog& dialog) : m_dialog(dialog) {}

    void Bind(CDataExchange* pDX);
    // Offered: the list in the edition line's place (the machine searched the first time),
    // else the edition line. What is shown there.
    Shown Show(bool offered, CStatic& editionLine);
    // The chosen row whole, on hover: the box shows its path shortened in the middle.
    void OnChosen();
    // The path of the chosen row, or null while none is chosen.
    const char* ChosenPath() const;

private:
    CDialog& m_dialog;
    CStatic m_stcLabel;
    CComboBox m_cmbFound;
    CButton m_btnUse;
    FoundPrograms m_found;
    bool m_bSearched = false; // the machine is searched once, when the list is first wanted
};
