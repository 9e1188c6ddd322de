// The Pro Tools section: the program Kelvara would start, whether it is there, its edition and
// window, and Browse, which accepts exactly what Kelvara's own Browse accepts.
#include "settings_window/settings_dlg.h"

#include "model/editions.h"
#include "model/found_programs.h"
#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/file_info.h"
#include "platform/winapp.h"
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

} // namespace

void CSettingsDlg::ShowProgram() {
    // The resolution a start of Kelvara makes: the stored program, else Pro Tools LE beside it.
    LaunchTarget target = ResolveLaunchTarget(m_strFolder, m_strExeName, platform::PathExists);
    m_editPath.SetWindowText(QuotedPart(target.fullPath, kMaxProgramPath));
    // The state line has room for one line of text at the template's width.
    FoundRow found = ShowFoundPrograms(target.found);
    // A stored location Kelvara cannot use: the note takes the state line, beside the field,
    // until the user chooses a program.
    const char* note = m_bLocationChanged ? nullptr
                                          : LocationNote(m_saved[settings::Id::kFolder].origin,
                                                         m_saved[settings::Id::kExecutable].origin);
    if (!target.found) {
        // A stored value that breaks the program rule counts as missing, as Kelvara takes it.
        const bool usable = target.fault == ProgramFault::kNone;
        const bool listed = found == FoundRow::kListed;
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
            found == FoundRow::kNothingFound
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

void CSettingsDlg::OnBrowse() {
    CFileDialog dlg(TRUE, "exe", m_strExeName, kBrowseFlags, kBrowseFilter, this);
    // In the program's folder while it is there, else where Pro Tools installs itself.
    CString folder = GetFolderPart(m_strFolder);
    if (!IsAbsolutePath(folder) || platform::KindOf(folder) != platform::PathKind::kFolder)
        folder = setup::ProToolsInstallFolder();
    dlg.m_strInitialFolder = folder;
    dlg.m_strTitle = "Choose the Pro Tools program";
    if (dlg.DoModal() != IDOK)
        return;
    ChooseProgram(dlg.GetPathName());
}

bool CSettingsDlg::ChooseProgram(const CString& path) {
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
    WatchProTools(); // the edition, and with it the window watched for, may have changed
    return true;
}
