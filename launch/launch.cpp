// Starting Pro Tools through the shell, and reporting a refused start.
#include "app/launcher_app.h"
#include "app/settings_names.h"
#include "dialog/launcher_dlg.h"
#include "launch/timers.h"
#include "model/paths.h"
#include "platform/system.h"

namespace {

constexpr int kMaxDelay = 50;

const char* ShellErrorText(int code) {
    switch (code) {
    case 0:
        return "The operating system is out of memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied access to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .exe file is invalid (non-Microsoft Win32\xAE .exe or error in .exe image).";
    case 26:
        return "A sharing violation occurred.";
    case 27:
        return "The file name association is incomplete or invalid.";
    default:
        return nullptr;
    }
}

} // namespace

void CLauncherDlg::Launch() {
    GetWindowText(m_strTitle); // before anything changes the caption
    m_cboVersion.SetCurSel(m_nVersion);
    m_btnBrowse.ShowWindow(kSwHide);
    m_cboVersion.EnableWindow(FALSE);
    m_cboVersion.RedrawNow();
    m_ctlMessage.SetWindowText(
        "\nKelvara is launching Pro Tools\n\nThis application will close on it's own");
    m_ctlPath.SetWindowText(m_strFullPath);

    m_strFolder = GetFolderPart(m_strFullPath) + "\\";
    m_strExeName = GetFilePart(m_strFullPath);
    CLauncherApp* app = LauncherApp();
    app->WriteProfileString(m_strSection, settings::kProgramFolder, m_strFolder);
    app->WriteProfileString(m_strSection, settings::kProgramExecutable, m_strExeName);

    int delay = static_cast<int>(
        app->GetProfileInt(m_strSection, settings::kProgramDelay, settings::kDefaultDelay));
    if (delay > kMaxDelay)
        delay = kMaxDelay;
    else if (delay < 0)
        delay = 0;

    int result = static_cast<int>(platform::ShellOpen(platform::DesktopWindow(), m_strFullPath));
    if (result <= 32) {
        ReportShellError(result);
        SendCloseRequest();
        return;
    }
    if (delay > 0) {
        m_nCount = delay;
        SetTimer(TIMER_COUNTDOWN, kCountdownInterval);
    } else {
        m_pProToolsWnd = nullptr;
        m_nCount = 1;
        SetTimer(TIMER_POLL, kPollInterval);
    }
}

void CLauncherDlg::ReportShellError(int code) {
    const char* known = ShellErrorText(code);
    CString text;
    if (known)
        text = known;
    else
        text.Format("An error %d occured.", code);
    AfxMessageBox(text, kMbOk);
}
