// The Start section: Program delay, with its arrows and the words beside it, which give way to a
// note while the stored delay cannot be used. Stored at OK or Apply.
#pragma once

#include <cstdint>

#include "platform/edit.h"
#include "platform/spin_button.h"
#include "platform/static_control.h"
#include "settings_window/section.h"

class CStartSection final : public CSettingsSection {
public:
    CStartSection(CDialog& dialog, const CString& app) : m_dialog(dialog), m_strApp(app) {}

    void Bind(CDataExchange* pDX) override;
    void Init() override;
    void Load(const settings::Effective& saved) override;
    bool Changed() const override;
    bool Check() override;
    bool Apply(const SettingsStore& store) override;
    void AddPolicyNames(CString* names) const override;
    // The field and its arrows disabled while the administrator's policy sets the delay.
    void ShowPolicy();
    bool SetByPolicy() const { return m_origin == settings::Origin::kPolicy; }

private:
    // Beside the delay: its meaning, or why the default is shown in its field.
    void ShowNote();

    CDialog& m_dialog;
    const CString& m_strApp;
    settings::Origin m_origin = settings::Origin::kDefault;
    // What the field showed when last loaded or applied: it is changed when it differs.
    CString m_strShown;
    // The delay as Check() accepted it, for Apply().
    std::uint32_t m_checked = 0;
    // The template's words beside the delay, its range inserted, which give way to a note while
    // the stored delay cannot be used.
    CString m_strMeaning;

    CEdit m_editDelay;
    CSpinButtonCtrl m_spinDelay;
    CStatic m_stcMeaning;
};
