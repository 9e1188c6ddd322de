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
#include "platform/string_table.h"
#include "platform/system.h"
#include "platform/winapp.h"
#include "settings_window/chosen_path.h"
#include "settings_window/settings_texts.h"
#include "setup/exchange.h"

namespace {

constexpr UINT kSaveFlags = 0x80A; // ask before replacing, the folder must exist, keep the folder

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
    // The date as ISO 8601 writes it, the same in every language: the files sort by it.
    CString date =
        Padded(today.year, 4) + "-" + Padded(today.month, 2) + "-" + Padded(today.day, 2);
    return computer.IsEmpty()
               ? platform::FormatText(IDS_EXPORT_FILE_NAME_NO_COMPUTER, {m_strApp, date})
               : platform::FormatText(IDS_EXPORT_FILE_NAME, {m_strApp, computer, date});
}

void CExchange::OnExport() {
    const CString filter = platform::LoadText(IDS_REG_FILTER);
    CFileDialog dlg(FALSE, "reg", ExportFileName(), kSaveFlags, filter, &m_dialog);
    dlg.m_strInitialFolder = ExchangeFolder();
    dlg.m_strTitle = platform::FormatText(IDS_EXPORT_TITLE, {m_strApp});
    if (dlg.DoModal() != IDOK || !settings_window::ChosenPathIsExact(dlg))
        return;
    CString path = dlg.GetPathName();
    m_strExchangeFolder = GetFolderPart(path);
    setup::ExportResult result = setup::ExportToFile(m_strApp, path);
    if (result.status == setup::ExportStatus::kDone)
        AfxMessageBox(platform::FormatText(IDS_EXPORTED, {setup::ExportDoneText(m_strApp, path)}),
                      kMbIconInformation);
    else
        AfxMessageBox(
            platform::FormatText(IDS_NOT_EXPORTED, {setup::ExportFailureText(result, path)}),
            kMbIconExclamation);
}

void CExchange::OnImport() {
    const CString filter = platform::LoadText(IDS_REG_FILTER);
    CFileDialog dlg(TRUE, "reg", "", kBrowseFlags, filter, &m_dialog);
    dlg.m_strInitialFolder = ExchangeFolder();
    dlg.m_strTitle = platform::FormatText(IDS_IMPORT_TITLE, {m_strApp});
    if (dlg.DoModal() != IDOK || !settings_window::ChosenPathIsExact(dlg))
        return;
    CString path = dlg.GetPathName();
    m_strExchangeFolder = GetFolderPart(path);
    setup::ImportResult result = setup::ImportFromFile(m_strApp, path);
    if (result.status != setup::ImportStatus::kDone) {
        AfxMessageBox(platform::FormatText(IDS_NOT_IMPORTED,
                                           {setup::ImportFailureText(result, m_strApp, path)}),
                      kMbIconExclamation);
        return;
    }
    // The store now holds the file's values; the window shows them.
    m_host.Reload();
    AfxMessageBox(setup::ImportReportText(result, m_strApp, path, setup::ReportLayout::kLines),
                  kMbIconInformation);
}
