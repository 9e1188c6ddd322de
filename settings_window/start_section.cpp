// The Start section: the delay as read, or the default Kelvara counts in its place with the note
// beside it; the range it must be in, checked before anything is stored.
#include "settings_window/start_section.h"

#include "model/number_text.h"
#include "platform/string_table.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"

void CStartSection::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_DELAY, m_editDelay);
    DDX_Control(pDX, IDC_DELAY_SPIN, m_spinDelay);
    DDX_Control(pDX, IDC_DELAY_MEANING, m_stcMeaning);
}

void CStartSection::Init() {
    m_spinDelay.SetRange32(0, settings::kMaxDelay);
    // The words name the range as an insertion: the highest delay is Kelvara's own.
    m_strMeaning = platform::FormatText(IDS_DELAY_MEANING, {SignedText(settings::kMaxDelay)});
}

// A delay that cannot be used shows the default Kelvara counts instead, with the note beside it;
// the stored value is kept until the user types another.
void CStartSection::Load(const settings::Effective& saved) {
    m_origin = saved[settings::Id::kDelay].origin;
    const bool usable = settings_window::Usable(m_origin);
    m_strShown =
        UnsignedText(usable ? saved[settings::Id::kDelay].number : settings::kDefaultDelay);
    m_editDelay.SetWindowText(m_strShown);
    ShowNote();
    ShowPolicy();
}

void CStartSection::ShowNote() {
    static_assert(settings::kDefaultDelay == 0, "the note says what the default delay does");
    if (m_origin == settings::Origin::kUnusable)
        m_stcMeaning.SetWindowText(platform::LoadText(IDS_DELAY_WRONG_TYPE));
    else if (m_origin == settings::Origin::kUnreadable)
        m_stcMeaning.SetWindowText(platform::LoadText(IDS_DELAY_UNREADABLE));
    else
        m_stcMeaning.SetWindowText(m_strMeaning);
}

void CStartSection::ShowPolicy() {
    m_editDelay.EnableWindow(!SetByPolicy());
    m_spinDelay.EnableWindow(!SetByPolicy());
}

void CStartSection::AddPolicyNames(CString* names) const {
    if (SetByPolicy())
        settings_window::AddName(names, settings::kProgramDelay);
}

bool CStartSection::Changed() const {
    CString text;
    m_editDelay.GetWindowText(text);
    return text != m_strShown;
}

bool CStartSection::Check() {
    CString text;
    m_editDelay.GetWindowText(text);
    if (ParseUnsigned(text, &m_checked) &&
        m_checked <= static_cast<std::uint32_t>(settings::kMaxDelay))
        return true;
    const CString highest = SignedText(settings::kMaxDelay);
    AfxMessageBox(platform::FormatText(IDS_DELAY_REFUSED, {text, highest}), kMbIconExclamation);
    m_dialog.GotoDlgCtrl(IDC_DELAY);
    return false;
}

bool CStartSection::Apply(const SettingsStore& store) {
    settings::Value value;
    value.number = m_checked;
    if (store.Write(settings::Id::kDelay, value))
        return true;
    settings_window::TellStoreRefused(m_strApp, settings::kProgramDelay);
    return false;
}
