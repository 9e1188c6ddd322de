// Export... and Import...: file dialogs over the same export and import as KelvaraConfig's, so a
// file travels by the same rules whichever tool made or reads it. The result is told in a message.
// Both open where the user keeps files (Documents, then the folder last used in this run), never
// in the program's own folder with the example file shipped beside it.
#include "settings_window/exchange.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "platform/file_dialog.h"
#include "platform/file_info.h"
#include "platform/local_app_data.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "settings_window/chosen_path.h"
#include "setup/exchange.h"

namespace {

constexpr UINT kSaveFlags = 0x80A; // ask before replacing, the folder must exist, keep the folder
constexpr const char kRegFilter[] = "Registration Files (*.reg)|*.reg|All Files (*.*)|*.*||";

// The number with leading zeros to width digits, as a date writes it.
CString Padded(int number, int width) {
    CString digits = UnsignedText(static_cast<std::uint32_t>(number));
    while (digits.GetLength() < width)
        digits = CString("0") + digits;
    return digits;
}

} // namespace

CString CExchange::ExchangeFolder() const {
    if (!m_strExchangeFolder.IsEmpty() &&
        platform::KindOf(m_strExchangeFolder) == platform::PathKind::kFolder)
        return m_strExchangeFolder;
    return platform::DocumentsFolder();
}

CString CExchange::ExportFileName() const {
    // "Kelvara settings STUDIO-07 2027-01-03.reg": whose, from which machine, and when, so
    // that the files of twenty rooms never take each other's name (nor the shipped example's).
    CString computer = platform::ComputerName();
    platform::LocalTime today = platform::LocalTimeNow();
    return m_strApp + " settings " + computer + (computer.IsEmpty() ? "" : " ") +
           Padded(today.year, 4) + "-" + Padded(today.month, 2) + "-" + Padded(today.day, 2) +
           ".reg";
}

void CExchange::OnExport() {
    CFileDialog dlg(FALSE, "reg", ExportFileName(), kSaveFlags, kRegFilter, &m_dialog);
    dlg.m_strInitialFolder = ExchangeFolder();
    dlg.m_strTitle = CString("Export ") + m_strApp + "'s settings";
    if (dlg.DoModal() != IDOK || !settings_window::ChosenPathIsExact(dlg))
        return;
    CString path = dlg.GetPathName();
    m_strExchangeFolder = GetFolderPart(path);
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

void CExchange::OnImport() {
    CFileDialog dlg(TRUE, "reg", "", kBrowseFlags, kRegFilter, &m_dialog);
    dlg.m_strInitialFolder = ExchangeFolder();
    dlg.m_strTitle = CString("Import ") + m_strApp + "'s settings";
    if (dlg.DoModal() != IDOK || !settings_window::ChosenPathIsExact(dlg))
        return;
    CString path = dlg.GetPathName();
    m_strExchangeFolder = GetFolderPart(path);
    setup::ImportResult result = setup::ImportFromFile(m_strApp, path);
    if (result.status != setup::ImportStatus::kDone) {
        AfxMessageBox(CString("Not imported: ") + setup::ImportFailureText(result, m_strApp, path),
                      kMbIconExclamation);
        return;
    }
    // The store now holds the file's values; the window shows them.
    m_host.Reload();
    AfxMessageBox(setup::ImportReportText(result, m_strApp, path, setup::ReportLayout::kLines),
                  kMbIconInformation);
}
