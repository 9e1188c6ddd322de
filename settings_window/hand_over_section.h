// The Hand-over section: Maximize, stored at OK or Apply, and Capture with the picture of what it
// takes, which writes the placement file at once.
#pragma once

#include "platform/button.h"
#include "settings_window/capture.h"
#include "settings_window/section.h"

class CHandOverSection final : public CSettingsSection {
public:
    CHandOverSection(CDialog& dialog, CSectionHost& host, const CString& app,
                     const CString& programPath)
        : m_strApp(app), m_capture(dialog, host, programPath) {}

    void Bind(CDataExchange* pDX) override;
    void Init() override;
    void Load(const settings::Effective& saved) override;
    bool Changed() const override;
    bool Apply(const SettingsStore& store) override;
    void AddPolicyNames(CString* names) const override;
    // The check box disabled while the administrator's policy sets Maximize.
    void ShowPolicy();

    CCapture& Capture() { return m_capture; }

private:
    // Maximize's own words, or why the default is shown in its check box.
    void ShowNote();

    const CString& m_strApp;
    settings::Origin m_origin = settings::Origin::kDefault;
    // The template's words of Maximize, which give way to a note while the stored value cannot
    // be used.
    CString m_strCaption;
    // What the box showed when last loaded or applied: it is changed when it differs.
    bool m_bShown = false;

    CButton m_chkMaximize;
    CCapture m_capture;
};
