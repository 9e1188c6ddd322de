// The Pro Tools section: the program Kelvara would start, whether it is there, its edition and
// window, and Browse, which accepts exactly what Kelvara's own Browse accepts.
#include "settings_window/pro_tools_section.h"

#include "model/editions.h"
#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/file_info.h"
#include "platform/string_table.h"
#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"
#include "settings_window/chosen_path.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"
#include "setup/app_settings.h"
#include "setup/find_pro_tools.h"

namespace {

// The entry that tells why a chosen file is refused: %1 its path.
UINT RefusalText(ExecutableCheck check) {
    switch (check) {
    case ExecutableCheck::kMissing:
        return IDS_CHOSEN_MISSING;
    case ExecutableCheck::kFolder:
        return IDS_CHOSEN_FOLDER;
    default:
        return IDS_CHOSEN_NOT_PRO_TOOLS;
    }
}

// Why the program shown is not the one stored; kNone when it is (or the user chose another).
enum class LocationNote { kNone, kWrongType, kUnreadable };

LocationNote NoteFor(settings::Origin folder, settings::Origin exe) {
    if (folder == settings::Origin::kUnusable || exe == settings::Origin::kUnusable)
        return LocationNote::kWrongType;
    if (folder == settings::Origin::kUnreadable || exe == settings::Origin::kUnreadable)
        return LocationNote::kUnreadable;
    return LocationNote::kNone;
}

// The state line while the program is not there: the note, else whether the stored program is
// missing or breaks the program rule; then whether the list of the programs found follows.
UINT MissingStateText(LocationNote note, bool usable, bool listed) {
    switch (note) {
    case LocationNote::kWrongType:
        return listed ? IDS_PROGRAM_WRONG_TYPE_FOUND : IDS_PROGRAM_WRONG_TYPE_ASK;
    case LocationNote::kUnreadable:
        return listed ? IDS_PROGRAM_UNREADABLE_FOUND : IDS_PROGRAM_UNREADABLE_ASK;
    case LocationNote::kNone:
        break;
    }
    if (listed)
        return usable ? IDS_PROGRAM_NOT_THERE_FOUND : IDS_PROGRAM_NOT_USABLE_FOUND;
    return usable ? IDS_PROGRAM_NOT_THERE : IDS_PROGRAM_NOT_USABLE;
}

// A refused write of the program leaves the program stored before, and the message says so.
CString ProgramRefusedText(const settings::ApplyOutcome& written, const CString& app) {
    UINT id = IDS_PROGRAM_NOT_STORED;
    if (written.applied == settings::Applied::kNotRead)
        id = IDS_PROGRAM_NOT_READ;
    else if (written.applied == settings::Applied::kPutBackFailed)
        id = IDS_PROGRAM_PUT_BACK_FAILED;
    return platform::FormatText(id, {written.refused, settings::SectionKeyPath(app),
                                     platform::SystemErrorText(written.error)});
}

} // namespace

void CProToolsSection::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PROGRAM_PATH, m_editPath);
    DDX_Control(pDX, IDC_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_PROGRAM_STATE, m_stcProgramState);
    DDX_Control(pDX, IDC_EDITION, m_stcEdition);
    m_found.Bind(pDX);
}

void CProToolsSection::Load(const settings::Effective& saved) {
    m_folderOrigin = saved[settings::Id::kFolder].origin;
    m_exeOrigin = saved[settings::Id::kExecutable].origin;
    m_strFolder = saved[settings::Id::kFolder].text;
    m_strExeName = saved[settings::Id::kExecutable].text;
    m_bLocationChanged = false;
    ShowProgram();
    ShowPolicy();
}

// The program is one choice of folder and file: a policy on either fixes it.
bool CProToolsSection::Fixed() const {
    return m_folderOrigin == settings::Origin::kPolicy || m_exeOrigin == settings::Origin::kPolicy;
}

void CProToolsSection::ShowPolicy() {
    m_editPath.EnableWindow(!Fixed());
    m_btnBrowse.EnableWindow(!Fixed());
}

void CProToolsSection::AddPolicyNames(CString* names) const {
    if (m_folderOrigin == settings::Origin::kPolicy)
        settings_window::AddName(names, settings::kProgramFolder);
    if (m_exeOrigin == settings::Origin::kPolicy)
        settings_window::AddName(names, settings::kProgramExecutable);
}

bool CProToolsSection::Apply(const SettingsStore& store) {
    // The folder and the executable are one choice, stored together or not at all.
    settings::ApplyOutcome written = store.WriteProgram(m_strFolder, m_strExeName);
    if (written.applied == settings::Applied::kAll)
        return true;
    AfxMessageBox(ProgramRefusedText(written, m_strApp), kMbIconExclamation);
    return false;
}

void CProToolsSection::ShowProgram() {
    // The resolution a start of Kelvara makes: the stored program, else Pro Tools LE beside it.
    LaunchTarget target = ResolveLaunchTarget(m_strFolder, m_strExeName, platform::PathExists);
    m_editPath.SetWindowText(QuotedPart(target.fullPath, kMaxProgramPath));
    // The state line has room for one line of text at the template's width.
    // A program the administrator fixed cannot be changed here, so nothing is offered for it.
    CFoundRow::Shown found = m_found.Show(!target.found && !Fixed(), m_stcEdition);
    // A stored location Kelvara cannot use: the note takes the state line, beside the field,
    // until the user chooses a program.
    const LocationNote note =
        m_bLocationChanged ? LocationNote::kNone : NoteFor(m_folderOrigin, m_exeOrigin);
    if (!target.found) {
        // A stored value that breaks the program rule counts as missing, as Kelvara takes it.
        const bool usable = target.fault == ProgramFault::kNone;
        const bool listed = found == CFoundRow::Shown::kListed;
        m_stcProgramState.SetWindowText(platform::LoadText(MissingStateText(note, usable, listed)));
        // Where the list would be, the search's answer when it found nothing.
        m_stcEdition.SetWindowText(platform::LoadText(found == CFoundRow::Shown::kNothingFound
                                                          ? IDS_NOTHING_FOUND
                                                          : IDS_EDITION_CHOSEN_THEN));
        return;
    }
    if (note == LocationNote::kWrongType)
        m_stcProgramState.SetWindowText(platform::LoadText(IDS_PROGRAM_WRONG_TYPE_SHOWN));
    else if (note == LocationNote::kUnreadable)
        m_stcProgramState.SetWindowText(platform::LoadText(IDS_PROGRAM_UNREADABLE_SHOWN));
    else if (target.fellBackToLe)
        m_stcProgramState.SetWindowText(
            platform::FormatText(IDS_PROGRAM_LE_BESIDE, {m_strExeName}));
    else
        m_stcProgramState.SetWindowText(platform::LoadText(IDS_PROGRAM_THERE));
    int edition = EditionFromFileName(target.exeName);
    CString label =
        edition >= 0 ? CString(kEditions[edition].label) : platform::LoadText(IDS_EDITION_UNNAMED);
    m_stcEdition.SetWindowText(platform::FormatText(IDS_EDITION_LINE, {label, target.wndClass}));
}

void CProToolsSection::OnBrowse() {
    const CString filter = platform::LoadText(IDS_BROWSE_FILTER);
    CFileDialog dlg(TRUE, "exe", m_strExeName, kBrowseFlags, filter, &m_dialog);
    // In the program's folder while it is there, else where Pro Tools installs itself.
    CString folder = GetFolderPart(m_strFolder);
    if (!IsAbsolutePath(folder) || platform::KindOf(folder) != platform::PathKind::kFolder)
        folder = setup::ProToolsInstallFolder();
    dlg.m_strInitialFolder = folder;
    dlg.m_strTitle = platform::LoadText(IDS_BROWSE_TITLE);
    if (dlg.DoModal() != IDOK || !settings_window::ChosenPathIsExact(dlg))
        return;
    ChooseProgram(dlg.GetPathName());
}

bool CProToolsSection::ChooseProgram(const CString& path) {
    // The program rule first: a path it refuses never reaches the file system.
    ProgramFault fault = CheckChosenPath(path);
    CString quoted = QuotedPart(path, setup::kQuotedValueBytes);
    if (fault == ProgramFault::kNameNotProTools) {
        AfxMessageBox(platform::FormatText(RefusalText(ExecutableCheck::kNotProTools), {quoted}),
                      kMbIconExclamation);
        return false;
    }
    if (fault != ProgramFault::kNone) {
        AfxMessageBox(
            platform::FormatText(IDS_CHOSEN_BREAKS_RULE, {quoted, setup::ProgramFaultText(fault)}),
            kMbIconExclamation);
        return false;
    }
    ExecutableCheck check = CheckExecutable(path, platform::KindOf(path));
    if (check != ExecutableCheck::kAccepted) {
        AfxMessageBox(platform::FormatText(RefusalText(check), {quoted}), kMbIconExclamation);
        return false;
    }
    m_strFolder = StoredFolderOf(path);
    m_strExeName = GetFilePart(path);
    m_bLocationChanged = true;
    ShowProgram();
    m_host.ProgramChosen(); // the edition, and with it the window watched for, may have changed
    return true;
}

void CProToolsSection::OnUseFound() {
    const char* path = m_found.ChosenPath();
    if (!path)
        return;
    // Checked again as Browse checks a file: it may have gone since the search.
    if (ChooseProgram(path))
        m_dialog.GotoDlgCtrl(
            IDC_PROGRAM_PATH); // the list is hidden now; the path says what was taken
}
