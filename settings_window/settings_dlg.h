// CSettingsDlg: KelvaraSettings' one window. It arranges the sections, each of which owns its
// controls: Pro Tools (the program, Browse, the Found row), Start (the delay), Hand-over
// (Maximize, and Capture with its picture), the start at sign-in, and below them the policy's
// line, the last start's line and Export and Import. The window holds OK, Cancel and Apply.
//
// What is written when: the sections' values wait for OK or Apply, every changed value checked
// before the first is stored, and Apply writes only the sections that changed. Two buttons write
// at once, without waiting: Import... stores the file's values (the window then shows them),
// and Capture writes the placement file through the elevated step. Export... writes only its
// file, and Cancel writes nothing.
#pragma once

#include "settings_window/exchange.h"
#include "settings_window/hand_over_section.h"
#include "settings_window/last_start_line.h"
#include "settings_window/pro_tools_section.h"
#include "settings_window/section.h"
#include "settings_window/settings_ids.h"
#include "settings_window/sign_in_section.h"
#include "settings_window/start_section.h"
#include "settings_window/window_layout.h"

class CSettingsDlg : public CDialog, private CSectionHost {
public:
    enum { IDD = IDD_SETTINGS };
    // kTimerWatch: looks for the Pro Tools window, to enable Capture and draw where it is.
    static constexpr TimerId kTimerWatch = 1;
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
    // The values as read, into every section. Reads without creating a key: opening the window
    // and leaving it with Cancel writes nothing. The values shown are those Kelvara uses: the
    // administrator's where the policy sets them.
    void LoadSettings();
    // The fields the administrator's policy sets: shown with its value, disabled, never written.
    void ShowPolicy();
    // False, with the user told why, when a changed value is refused or cannot be stored.
    bool ApplyChanges();
    // The sections placed so that the window fits its monitor's work area, and the lines
    // without text taken out of the lower section.
    void Arrange();

    // CSectionHost
    // Arrange() again, once the first arrangement is made.
    void Rearrange() override;
    void ProgramChosen() override;
    // Disables the buttons that start something while the elevated step runs, and gives them
    // back as they were.
    void HoldButtons(bool hold) override;
    void Reload() override { LoadSettings(); }

    CString m_strApp;
    CString m_strProgramPath;
    CString m_strMark;
    SettingsStore m_store;

    CProToolsSection m_proTools;
    CStartSection m_start;
    CHandOverSection m_handOver;
    CSignInSection m_signIn;
    // The sections of values, in the template's order: the order they are checked and stored.
    CSettingsSection* const m_sections[4];
    CExchange m_exchange;
    CLastStartLine m_lastStart;
    CStatic m_stcPolicy;
    CSettingsLayout m_layout;
};
