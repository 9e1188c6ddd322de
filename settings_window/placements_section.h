// The Hand-over section's list of the placements the file keeps, one for each desktop Capture was
// pressed on, newest first: each row names the monitors it was captured on and marks the one for
// this desktop; Remove takes the chosen one out through the elevated step. Shown while the file
// keeps more than one (the placement line tells a file of one); the window takes the row out with
// its space otherwise. A section object of its own: the window hands it what the file holds and
// asks it for the set without the chosen row.
#pragma once

#include "model/captured_desktop.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/static_control.h"
#include "setup/capture.h"

class CPlacementsSection {
public:
    void Exchange(CDataExchange* pDX);

    // Lists what the file holds: a row for each placement, the one captured on today's desktop
    // chosen; today is null when the monitors could not be read. Shown() then tells whether the
    // row is shown; the window arranges itself after.
    void Show(CDialog& dialog, const setup::PlacementFileSet& file, const CapturedDesktop* today);

    // The set without the chosen placement, and that placement in words; false when none may be
    // removed.
    bool WithoutChosen(PlacementSet* rest, CString* removed) const;

    bool Shown() const { return m_bShown; }
    // The row shown or hidden as Show() decided; a hidden one hands the focus to fallback.
    void ShowRow(CDialog& dialog, int fallback);

    // Remove is offered only where Show offered it (after the window gave every button back); a
    // Remove that had the focus hands it to the list.
    void OfferRemove(CDialog& dialog);

private:
    PlacementSet m_set;
    bool m_bRemovable = false;
    bool m_bShown = false;
    CStatic m_stcLabel;
    CComboBox m_cmbPlacements;
    CButton m_btnRemove;
};
