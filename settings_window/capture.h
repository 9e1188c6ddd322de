// Capture, in the Hand-over section: the Pro Tools window watched, so that Capture is offered
// only while its placement can be taken; that placement handed to the elevated step, which
// writes the placement file at once; and the picture of what Capture takes, with the line that
// tells the placement file's state.
#pragma once

#include "model/captured_desktop.h"
#include "model/placement_record.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/picture_control.h"
#include "platform/static_control.h"
#include "settings_window/placements_section.h"
#include "settings_window/section.h"

class CPaintDC;

class CCapture {
public:
    CCapture(CDialog& dialog, CSectionHost& host, const CString& programPath)
        : m_dialog(dialog), m_host(host), m_strProgramPath(programPath) {}
    CCapture(const CCapture&) = delete;
    CCapture& operator=(const CCapture&) = delete;

    void Bind(CDataExchange* pDX);
    // Writing at the root of C: takes an administrator: the button says so before it is pressed.
    void Init() { m_btnCapture.SetShield(true); }
    // The program whose window is watched for from now on: the one Kelvara would start.
    void FollowProgram(const CString& folder, const CString& exeName);
    // Looks for the Pro Tools window: Capture offered while it is up, the picture where it is.
    void WatchProTools();
    void OnCapture();
    // The placement chosen in the list of placements removed through the elevated step.
    void OnRemovePlacement();
    // The list of the placements the file keeps, one for each desktop.
    CPlacementsSection& Placements() { return m_placements; }
    const CPlacementsSection& Placements() const { return m_placements; }
    // The placement file's state, read again.
    void ReadPlacementState();
    void Paint(CPaintDC& dc);
    bool ProToolsUp() const { return m_bProToolsUp; }
    // The height the placement line's text takes, for the arrangement of the section.
    int PlacementTextHeight() const { return m_stcPlacement.TextHeight(); }

private:
    // The picture's words for the accessibility API, then the picture painted again.
    void ShowPicture();

    CDialog& m_dialog;
    CSectionHost& m_host;
    // This program, started again elevated to write the placement file.
    const CString& m_strProgramPath;
    CString m_strFolder;
    CString m_strExeName;

    PlacementFile m_placementFile;
    PlacementSet m_placementSet; // what the file holds, to tell what the next start does here
    // The placement file's state in words, to which the line under the picture adds why Capture
    // is greyed while it is.
    CString m_strPlacementText;
    bool m_bPlacementTextEnded = false; // it ends with a whole sentence, not with a phrase
    bool m_bProToolsUp = false;         // its main window exists and is not minimised
    bool m_bProToolsSeen = false;       // its main window exists
    PlacementRecord m_proToolsPlacement{};

    CPictureCtrl m_picture;
    CStatic m_stcPlacement;
    CButton m_btnCapture;
    CPlacementsSection m_placements;
};
