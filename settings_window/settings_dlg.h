// CSettingsDlg: KelvaraSettings' one window. It shows what Kelvara will start and how, lets the
// user change the delay, Maximize and the program, and captures the Pro Tools window's placement.
// Nothing is written before OK or Apply; Apply writes only the fields that changed.
#pragma once

#include "model/found_programs.h"
#include "model/placement_record.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dialog.h"
#include "platform/edit.h"
#include "platform/picture_control.h"
#include "platform/spin_button.h"
#include "platform/static_control.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"
#include "settings_window/placements_section.h"
#include "settings_window/settings_ids.h"

class CPaintDC;

class CSettingsDlg : public CDialog {
public:
    enum { IDD = IDD_SETTINGS };
    // TIMER_WATCH: looks for the Pro Tools window, to enable Capture and draw where it is.
    static constexpr TimerId TIMER_WATCH = 1;
    static constexpr UINT kWatchInterval = 1000;

    // app: the launcher whose settings are shown; programPath: this program, started again
    // elevated to write the placement file.
    CSettingsDlg(const CString& app, const CString& programPath);

    // The mark the window of this launcher's settings carries, by which a second start finds it;
    // also the name of the session lock it holds (after "Local\\"). One per launcher name, in
    // any letter case: a window for another launcher's settings is another window.
    static CString WindowMark(const CString& app);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCommand(UINT id, UINT notifyCode) override;
    void OnTimer(TimerId id) override;
    void OnPaint() override;
    void OnSysColorChange() override;
    void OnDestroy() override;

private:
    // settings_dlg.cpp: the four values, as read and as changed.
    void LoadSettings();
    // Beside the delay: its meaning, or why the default is shown in its field.
    void ShowDelayNote();
    // Maximize's own words, or why the default is shown in its check box.
    void ShowMaximizeNote();
    // The fields the administrator's policy sets: shown with its value, disabled, never written.
    void ShowPolicy();
    // False, with the user told why, when a changed value is refused or cannot be stored.
    bool ApplyChanges();
    bool DelayChanged() const;
    bool MaximizeChanged() const;

    // pro_tools_section.cpp
    void ShowProgram();
    void OnBrowse();
    // Takes the program at path as Browse does: after Kelvara's Browse rule, stored at OK or
    // Apply. False, with the user told why, when the rule refuses it.
    bool ChooseProgram(const CString& path);

    // found_programs.cpp: the Pro Tools programs this machine has, offered in place of the
    // edition line while the program Kelvara would start is not there.
    enum class FoundRow {
        kNotOffered,   // the program is there, or the administrator fixed it
        kListed,       // the list and Use this are shown
        kNothingFound, // searched, and no Pro Tools on this machine: the edition line says so
    };
    FoundRow ShowFoundPrograms(bool programThere);
    void OnUseFound();
    // The chosen row whole, on hover: the box shows its path shortened in the middle.
    void OnFoundChosen();

    // capture.cpp: the placement file's state and the picture of the desktop.
    void ReadPlacementState();
    void PaintPicture(CPaintDC& dc);
    // The picture's words for the accessibility API, then the picture painted again.
    void ShowPicture();

    // window_layout.cpp: the sections placed so that the window fits its monitor's work area,
    // and the lines without text taken out of the lower section. Again whenever those lines
    // change.
    void Arrange();

    // placements_section.cpp: the chosen placement removed through the elevated step.
    void OnRemovePlacement();

    // capture.cpp: Capture offered while Pro Tools is up, and the elevated write.
    void WatchProTools();
    void OnCapture();
    // Disables the buttons that start something while the elevated step runs, and gives them
    // back as they were.
    void HoldButtons(bool hold);

    // sign_in_section.cpp: the start at sign-in, through this user's Run value.
    void LoadAutostart();
    bool AutostartChanged() const;
    // False, with the user told why, when the Run value cannot be written or removed.
    bool ApplyAutostart();

    // last_start_line.cpp
    void ShowLastStart();

    // exchange.cpp
    void OnExport();
    void OnImport();
    // Where Export and Import open: the folder of the last file chosen, else Documents.
    CString ExchangeFolder() const;
    // What Export proposes: the launcher's name, this computer's and today's date.
    CString ExportFileName() const;

    CString m_strApp;
    CString m_strProgramPath;
    CString m_strMark;
    // The folder of the file last exported or imported in this run.
    CString m_strExchangeFolder;
    SettingsStore m_store;

    // As last read from, or stored into, the registry.
    settings::Effective m_saved;
    // The program as chosen in this window; m_bLocationChanged once Browse chose another.
    CString m_strFolder;
    CString m_strExeName;
    bool m_bLocationChanged = false;
    // What the fields showed when last loaded or applied: a field is changed when it differs.
    CString m_strDelayShown;
    // The template's words beside the delay, which give way to a note while the stored delay
    // cannot be used.
    CString m_strDelayMeaning;
    // The template's words of Maximize, which give way to a note in the same way.
    CString m_strMaximizeCaption;
    bool m_bMaximizeShown = false;
    bool m_bAutostartShown = false;

    PlacementFile m_placementFile;
    // The placement file's state in words, to which the line under the picture adds why Capture
    // is greyed while it is.
    CString m_strPlacementText;
    bool m_bProToolsUp = false;   // its main window exists and is not minimised
    bool m_bProToolsSeen = false; // its main window exists
    PlacementRecord m_proToolsPlacement{};

    // Where each control of the template was before Arrange() moved it, in pixels.
    struct ItemPlace {
        int id;
        CRect rect;
    };
    static constexpr int kArrangedItems = 32;
    ItemPlace m_templatePlaces[kArrangedItems] = {};
    int m_templatePlaceCount = 0;

    CEdit m_editPath;
    CButton m_btnBrowse;
    CStatic m_stcProgramState;
    CStatic m_stcEdition;
    CStatic m_stcFoundLabel;
    CComboBox m_cmbFound;
    CButton m_btnUseFound;
    FoundPrograms m_found;
    bool m_bSearched = false; // the machine is searched once, when the list is first wanted
    CEdit m_editDelay;
    CSpinButtonCtrl m_spinDelay;
    CButton m_chkMaximize;
    CPictureCtrl m_picture;
    CStatic m_stcPlacement;
    CButton m_btnCapture;
    CStatic m_stcNotes;
    CStatic m_stcPolicy;
    CButton m_chkAutostart;
    CStatic m_stcAutostartNote;
    CStatic m_stcLastStart;
    CPlacementsSection m_placementsSection;
};
