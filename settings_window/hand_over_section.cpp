// The Hand-over section's Maximize: the value as read, or the default with the note in the check
// box's own lines, as the delay's meaning carries its note: there is no room between the box
// and the picture.
#include "settings_window/hand_over_section.h"

#include "platform/string_table.h"
#include "settings/settings_names.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"

void CHandOverSection::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MAXIMIZE, m_chkMaximize);
    m_capture.Bind(pDX);
}

void CHandOverSection::Init() {
    m_chkMaximize.GetWindowText(m_strCaption);
    m_capture.Init();
}

void CHandOverSection::Load(const settings::Effective& saved) {
    m_origin = saved[settings::Id::kMaximize].origin;
    m_bShown = settings_window::Usable(m_origin) && saved[settings::Id::kMaximize].number != 0;
    m_chkMaximize.SetCheck(m_bShown ? CButton::kChecked : CButton::kUnchecked);
    ShowNote();
    ShowPolicy();
}

void CHandOverSection::ShowNote() {
    if (m_origin == settings::Origin::kUnusable)
        m_chkMaximize.SetWindowText(platform::LoadText(IDS_MAXIMIZE_WRONG_TYPE));
    else if (m_origin == settings::Origin::kUnreadable)
        m_chkMaximize.SetWindowText(platform::LoadText(IDS_MAXIMIZE_UNREADABLE));
    else
        m_chkMaximize.SetWindowText(m_strCaption);
}

void CHandOverSection::ShowPolicy() {
    m_chkMaximize.EnableWindow(m_origin != settings::Origin::kPolicy);
}

void CHandOverSection::AddPolicyNames(CString* names) const {
    if (m_origin == settings::Origin::kPolicy)
        settings_window::AddName(names, settings::kMaximize);
}

bool CHandOverSection::Changed() const {
    return (m_chkMaximize.GetCheck() == CButton::kChecked) != m_bShown;
}

bool CHandOverSection::Apply(const SettingsStore& store) {
    bool maximize = m_chkMaximize.GetCheck() == CButton::kChecked;
    settings::Value value;
    value.number = maximize ? 1 : 0;
    if (store.Write(settings::Id::kMaximize, value))
        return true;
    settings_window::TellStoreRefused(m_strApp, settings::kMaximize);
    return false;
}
