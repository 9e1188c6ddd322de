// Export... and Import...: file dialogs over KelvaraConfig's own export and import, so a file
// travels by the same rules whichever tool made or reads it. The result is told in a message.
#include "settings_window/settings_dlg.h"

#include "config/command_line.h"
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "model/executable_choice.h"
#include "platform/file_dialog.h"
#include "platform/winapp.h"

namespace {

constexpr UINT kSaveFlags = 0x80A; // ask before replacing, the folder must exist, keep the folder
constexpr const char kRegFilter[] = "Registration Files (*.reg)|*.reg|All Files (*.*)|*.*||";

} // namespace

void CSettingsDlg::OnExport() {
    CFileDialog dlg(FALSE, "reg", "kelvara-settings.reg", kSaveFlags, kRegFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    config::CommandLine line;
    line.verb = config::Verb::kExport;
    line.name = "export";
    line.operand = dlg.GetPathName();
    line.app = m_strApp;
    config::OutputCapture output;
    if (config::RunExport(line) == kExitDone)
        AfxMessageBox(output.said + " It holds the values stored now, not changes still "
                                    "waiting for OK or Apply.",
                      kMbIconInformation);
    else
        AfxMessageBox(CString("Not exported: ") + output.complaint, kMbIconExclamation);
}

void CSettingsDlg::OnImport() {
    CFileDialog dlg(TRUE, "reg", "", kBrowseFlags, kRegFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    config::CommandLine line;
    line.verb = config::Verb::kImport;
    line.name = "import";
    line.operand = dlg.GetPathName();
    line.app = m_strApp;
    config::OutputCapture output;
    if (config::RunImport(line) != kExitDone) {
        AfxMessageBox(CString("Not imported: ") + output.complaint, kMbIconExclamation);
        return;
    }
    // The store now holds the file's values; the window shows them.
    LoadSettings();
    AfxMessageBox(output.said, kMbIconInformation);
}
