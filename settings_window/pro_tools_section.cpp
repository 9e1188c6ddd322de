// The Pro Tools section: the program Kelvara would start, whether it is there, its edition and
// window, and Browse, which accepts exactly what Kelvara's own Browse accepts.
#include "settings_window/pro_tools_section.h"

#include "model/editions.h"
#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/file_info.h"
#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"
#include "settings_window/chosen_path.h"
#include "settings_window/settings_ids.h"
#include "setup/app_settings.h"
#include "setup/find_pro_tools.h"

namespace {

const char* RefusalReason(ExecutableCheck check) {
    switch (check) {
    case ExecutableCheck::kMissing:
        return " does not exist.";
    case ExecutableCheck::kFolder:
        return " is a folder, not a program.";
    default:
        return " is not Pro Tools: Kelvara starts only ProTools.exe or ProToolsLE.exe.";
    }
}

// Why the program shown is not the one stored, or nullptr when it is (or the user chose another).
const char* LocationNote(settings::Origin folder, settings::Origin exe) {
    if (folder == settings::Origin::kUnusable || exe == settings::Origin::kUnusable)
        return "Stored with a type Kelvara cannot use";
    if (folder == settings::Origin::kUnreadable || exe == settings::Origin::kUnreadable)
        return "The registry refused to read it";
    return nullptr;
}

// A refused write of the program leaves the program stored before, and the message says so.
CString ProgramRefusedText(const settings::ApplyOutcome& written, const CString& app) {
    CString where = CString("\"") + written.refused + "\" under " + settings::SectionKeyPath(app) +
                    ": " + platform::SystemErrorText(written.error);
    switch (written.applied) {
    case settings::Applied::kNotRead:
        return CString("The registry refused to read ") + where +
               " Nothing was stored: Kelvara still starts the program it started before. Check "
               "that this account may change the key and try again.";
    case settings::Applied::kPutBackFailed:
        return CString("The registry refused to store ") + where +
               " Putting back the program stored before failed too: check it with KelvaraConfig "
               "show and choose the program again.";
    default:
        break;
    }
    return CString("The registry refused to store ") + where +
           " Nothing was stored: Kelvara still starts the program it started before. Check that "
           "this account may change the key and try again.";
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
    const char* note = m_bLocationChanged ? nullptr : LocationNote(m_folderOrigin, m_exeOrigin);
    if (!target.found) {
        // A stored value that breaks the program rule counts as missing, as Kelvara takes it.
        const bool usable = target.fault == ProgramFault::kNone;
        const bool listed = found == CFoundRow::Shown::kListed;
        m_stcProgramState.SetWindowText(
            note ? CString(note) + (listed ? ". Found on this machine:" : ": Kelvara will ask.")
                 : CString(listed
                               ? (usable ? "Not there: Kelvara will ask. Found on this machine:"
                                         : "Not usable: Kelvara will ask. Found on this machine:")
                               : (usable
                                      ? "Not there: Kelvara will ask for it at its next start."
                                      : "Not usable: Kelvara will ask for it at its next start.")));
        // Where the list would be, the search's answer when it found nothing.
        m_stcEdition.SetWindowText(
            found == CFoundRow::Shown::kNothingFound
                ? "No Pro Tools program found on this machine: install Pro Tools, or Browse... "
                  "to its ProTools.exe or ProToolsLE.exe."
                : "Edition: the one chosen then; Kelvara waits for that edition's main window.");
        return;
    }
    m_stcProgramState.SetWindowText(
        note                  ? CString(note) + ": Kelvara starts the one shown."
        : target.fellBackToLe ? m_strExeName + " is missing: Kelvara starts Pro Tools LE beside it."
                              : CString("There: Kelvara starts this program."));
    int edition = EditionFromFileName(target.exeName);
    CString label = edition >= 0 ? CString(kEditions[edition].label) : CString("Pro Tools");
    m_stcEdition.SetWindowText(CString("Edition: ") + label +
                               "; Kelvara waits for its main window (class " + target.wndClass +
                               ").");
}

void CProToolsSection::OnBrowse() {
    CFileDialog dlg(TRUE, "exe", m_strExeName, kBrowseFlags, kBrowseFilter, &m_dialog);
    // In the program's folder while it is there, else where Pro Tools installs itself.
    CString folder = GetFolderPart(m_strFolder);
    if (!IsAbsolutePath(folder) || platform::KindOf(folder) != platform::PathKind::kFolder)
        folder = setup::ProToolsInstallFolder();
    dlg.m_strInitialFolder = folder;
    dlg.m_strTitle = "Choose the Pro Tools program";
    if (dlg.DoModal() != IDOK || !settings_window::ChosenPathIsExact(dlg))
        return;
    ChooseProgram(dlg.GetPathName());
}

bool CProToolsSection::ChooseProgram(const CString& path) {
    // The program rule first: a path it refuses never reaches the file system.
    ProgramFault fault = CheckChosenPath(path);
    CString quoted = QuotedPart(path, setup::kQuotedValueBytes);
    if (fault == ProgramFault::kNameNotProTools) {
        AfxMessageBox(quoted + RefusalReason(ExecutableCheck::kNotProTools) +
                          " Nothing was changed.",
                      kMbIconExclamation);
        return false;
    }
    if (fault != ProgramFault::kNone) {
        AfxMessageBox(quoted + " cannot be Kelvara's program: " + setup::ProgramFaultText(fault) +
                          ". Nothing was changed.",
                      kMbIconExclamation);
        return false;
    }
    ExecutableCheck check = CheckExecutable(path, platform::KindOf(path));
    if (check != ExecutableCheck::kAccepted) {
        AfxMessageBox(quoted + RefusalReason(check) + " Nothing was changed.", kMbIconExclamation);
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
