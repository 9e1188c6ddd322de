// The line that tells what the launcher did at its last start, from its launch log: what a
// technician looks at first when Pro Tools did not come up as it should.
#include "settings_window/last_start_line.h"

#include "setup/run_summary_text.h"
#include "launch_log/log_reader.h"
#include "launch_log/log_writer.h"
#include "platform/string_table.h"
#include "settings_window/settings_ids.h"
#include "settings_window/settings_texts.h"

void CLastStartLine::Bind(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_LAST_START, m_stcLastStart);
}

void CLastStartLine::Show(const CString& app) {
    RunSummary summary;
    if (LastRunSummary(app, &summary)) {
        m_stcLastStart.SetWindowText(platform::FormatText(IDS_LAST_START, {setup::RunSummaryText(summary)}));
        return;
    }
    CString path = LaunchLogPath(app);
    m_stcLastStart.SetWindowText(
        path.IsEmpty() ? platform::FormatText(IDS_NO_START_RECORDED, {app})
                       : platform::FormatText(IDS_NO_START_RECORDED_LOG, {app, path}));
}
