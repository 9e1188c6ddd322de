// The file dialogs on the simulated desktop: recorded, answered from the test's script.
#include "platform/file_dialog.h"
#include "platform/sim/desktop.h"

int CFileDialog::DoModal() {
    platform::sim::Screen& screen = platform::sim::TheScreen();
    HWND owner = Owner();
    screen.fileDialogs.push_back(platform::sim::FileDialogShown{
        platform::sim::TheClock().Now(), m_strDefExt.GetString(), m_strFileName.GetString(),
        std::string(m_strFilter.GetString(), static_cast<std::size_t>(m_strFilter.GetLength())),
        m_nFlags, owner, m_bOpenFileDialog != FALSE, m_strInitialFolder.GetString(),
        m_strTitle.GetString()});
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kFileDialog))
        return IDCANCEL; // could not be shown: ends like a cancel
    std::size_t used = screen.fileDialogs.size() - 1;
    if (used >= screen.fileDialogAnswers.size())
        return IDCANCEL;
    const platform::sim::FileDialogAnswer& answer = screen.fileDialogAnswers[used];
    if (answer.result == IDOK && !answer.widePath.empty())
        TakePath(answer.widePath.data(), answer.widePath.size());
    else if (answer.result == IDOK)
        m_strPathName = answer.path.c_str();
    return answer.result == IDOK ? IDOK : IDCANCEL;
}
