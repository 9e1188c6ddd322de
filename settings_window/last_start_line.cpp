// The line that tells what the launcher did at its last start, from its launch log: what a
// technician looks at first when Pro Tools did not come up as it should.
#include "settings_window/settings_dlg.h"

#include "launch_log/log_reader.h"
#include "launch_log/log_writer.h"

void CSettingsDlg::ShowLastStart() {
    CString summary = LastRunSummary(m_strApp);
    if (!summary.IsEmpty()) {
        m_stcLastStart.SetWindowText(CString("Last start: ") + summary);
        return;
    }
    CString path = LaunchLogPath(m_strApp);
    m_stcLastStart.SetWindowText(
        CString("No start of ") + m_strApp + " is recorded yet" +
        (path.IsEmpty() ? CString(".") : CString(": each start is written to ") + path + "."));
}
