// Choosing the edition in the list and browsing for its executable at the setup prompt.
#include "launcher/launcher_dlg.h"
#include "model/editions.h"
#include "model/paths.h"
#include "platform/file.h"
#include "platform/file_dialog.h"

namespace {

constexpr UINT kBrowseFlags = 0x100C; // file must exist, no change of folder, no read-only box
constexpr const char kBrowseFilter[] = "Executable Files (*.exe)|*.exe|All Files (*.*)|*.*||";

} // namespace

void CLauncherDlg::OnSelchangeVersion() {
    m_nVersion = m_cboVersion.GetCurSel();
    m_strExeName = m_nVersion == 0 ? m_strProToolsExe : m_strProToolsLeExe;
    m_strWndClass = GetMainWndClass(m_strExeName);
}

void CLauncherDlg::OnBrowse() {
    CFileDialog dlg(TRUE, "exe", m_strExeName, kBrowseFlags, kBrowseFilter);
    if (dlg.DoModal() == IDOK)
        m_strFullPath = dlg.GetPathName();

    // After a cancel the path from before is judged again: it may have appeared meanwhile.
    int edition = EditionFromFileName(GetFilePart(m_strFullPath));
    if (edition >= 0 && platform::PathExists(m_strFullPath)) {
        // Watch for, and show, the edition actually being started.
        m_nVersion = edition;
        m_strWndClass = kEditions[edition].wndClass;
        Launch();
    } else {
        ShowSetupPrompt();
    }
}
