// Export... and Import...: file dialogs over the same export and import as KelvaraConfig's, so a
// file travels by the same rules whichever tool made or reads it. The result is told in a message.
#include "settings_window/settings_dlg.h"

#include "model/editions.h"
#include "platform/file_dialog.h"
#include "platform/winapp.h"
#include "setup/exchange.h"

namespace {

constexpr UINT kSaveFlags = 0x80A; // ask before replacing, the folder must exist, keep the folder
constexpr const char kRegFilter[] = "Registration Files (*.reg)|*.reg|All Files (*.*)|*.*||";

} // namespace

void CSettingsDlg::OnExport() {
    CFileDialog dlg(FALSE, "reg", "kelvara-settings.reg", kSaveFlags, kRegFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    setup::ExportResult result = setup::ExportToFile(m_strApp, path);
    if (result.status == setup::ExportStatus::kDone)
        AfxMessageBox(setup::ExportDoneText(m_strApp, path) +
                          " It holds the values stored now, not changes still waiting for OK or "
                          "Apply.",
                      kMbIconInformation);
    else
        AfxMessageBox(CString("Not exported: ") + setup::ExportFailureText(result, path),
                      kMbIconExclamation);
}

void CSettingsDlg::OnImport() {
    CFileDialog dlg(TRUE, "reg", "", kBrowseFlags, kRegFilter, this);
    if (dlg.DoModal() != IDOK)
        return;
    CString path = dlg.GetPathName();
    setup::ImportResult result = setup::ImportFromFile(m_strApp, path);
    if (result.status != setup::ImportStatus::kDone) {
        AfxMessageBox(CString("Not imported: ") + setup::ImportFailureText(result, m_strApp, path),
                      kMbIconExclamation);
        return;
    }
    // The store now holds the file's values; the window shows them.
    LoadSettings();
    AfxMessageBox(setup::ImportReportText(result, m_strApp, path, setup::ReportLayout::kLines),
                  kMbIconInformation);
}
