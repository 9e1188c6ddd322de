// The Pro Tools section: the program Kelvara would start, whether it is there, its edition and
// window, Browse, and the Found row. A program chosen here is stored at OK or Apply.
#pragma once

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/static_control.h"
#include "settings_window/found_programs.h"
#include "settings_window/section.h"

class CProToolsSection final : public CSettingsSection {
public:
    CProToolsSection(CDialog& dialog, CSectionHost& host, const CString& app)
        : m_dialog(dialog), m_host(host), m_strApp(app), m_found(dialog) {}

    void Bind(CDataExchange* pDX) override;
    void Load(const settings::Effective& saved) override;
    bool Changed() const override { return m_bLocationChanged; }
    bool Apply(const SettingsStore& store) override;
    void AddPolicyNames(CString* names) const override;
    // Path and Browse disabled while the administrator's policy fixes the program.
    void ShowPolicy();

    void OnBrowse();
    void OnUseFound();
    void OnFoundChosen() { m_found.OnChosen(); }

    // The program as chosen in this window: stored, or taken since by Browse or Use this.
    const CString& Folder() const { return m_strFolder; }
    const CString& ExeName() const { return m_strExeName; }

private:
    void ShowProgram();
    // Takes the program at path as Browse does: after Kelvara's Browse rule, stored at OK or
    // Apply. False, with the user told why, when the rule refuses it.
    bool ChooseProgram(const CString& path);
    bool Fixed() const;

    CDialog& m_dialog;
    CSectionHost& m_host;
    const CString& m_strApp;
    // Where the stored program came from, as last read.
    settings::Origin m_folderOrigin = settings::Origin::kDefault;
    settings::Origin m_exeOrigin = settings::Origin::kDefault;
    // The program as chosen in this window; m_bLocationChanged once Browse chose another.
    CString m_strFolder;
    CString m_strExeName;
    bool m_bLocationChanged = false;

    CEdit m_editPath;
    CButton m_btnBrowse;
    CStatic m_stcProgramState;
    CStatic m_stcEdition;
    CFoundRow m_found;
};
