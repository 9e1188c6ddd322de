#include "launch_log/launch_log.h"

#include "model/launch_log_text.h"
#include "platform/local_app_data.h"
#include "platform/system.h"

void LaunchLog::Open(const char* launcherName) {
    CString folder = platform::LocalAppDataFolder();
    if (folder.IsEmpty())
        return;
    folder += CString("\\") + launcherName;
    if (!platform::EnsureFolder(folder))
        return;
    CString path = folder + "\\launch.log";
    m_file.Open(path, path + ".1", kRotateAbove);
}

void LaunchLog::Write(const char* event, const CString& details) {
    if (!m_file.IsOpen())
        return; // asks the system nothing once the log is off
    CString line = FormatLogLine(platform::LocalTimeNow(), platform::CurrentProcessId(), event, details);
    m_file.Append(line, static_cast<std::size_t>(line.GetLength()));
}
