// The Sign-in section: "Start Kelvara when I sign in", this user's Run value for the launcher
// beside this program, written or removed at OK or Apply only when the box changed; the line
// below it tells what this user's value and the machine's start.
#pragma once

#include "platform/button.h"
#include "platform/static_control.h"
#include "settings_window/section.h"

class CSignInSection final : public CSettingsSection {
public:
    CSignInSection(CDialog& dialog, const CString& app) : m_dialog(dialog), m_strApp(app) {}

    void Bind(CDataExchange* pDX) override;
    void Init() override;
    // Reads this user's and the machine's Run values: the settings read has no part in them.
    void Load(const settings::Effective& saved) override;
    bool Changed() const override;
    bool Check() override;
    bool Apply(const SettingsStore& store) override;

private:
    CDialog& m_dialog;
    const CString& m_strApp;
    bool m_bShown = false; // what the box showed when last loaded or applied

    CButton m_chkAutostart;
    CStatic m_stcNote;
};
