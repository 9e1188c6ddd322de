/*
 * Puts stamped lines into a per-launcher log file, either straight away or through memory. Open
 * readies the file at once; Hold only notes the time and name, and lines then gather in m_strLines
 * until Release opens the file and appends them together. Write and WriteStamped both pass through
 * IsOn, so a failed opening turns later lines into nothing.
 */
#include "launch_log/log_writer.h"

#include "launch_log/log_text.h"
#include "platform/local_app_data.h"
#include "platform/system.h"

namespace {

constexpr const char kLogName[] = "launch.log";
// The rotated log keeps one older generation beside the current one.
constexpr const char kRotatedSuffix[] = ".1";

CString LogIn(const CString& folder) {
    return folder + "\\" + kLogName;
}

} // namespace

CString LaunchLogFolder(const char* launcherName) {
    CString folder = platform::LocalAppDataFolder();
    if (folder.IsEmpty())
        return CString();
    return folder + "\\" + launcherName;
}

CString LaunchLogPath(const char* launcherName) {
    CString folder = LaunchLogFolder(launcherName);
    return folder.IsEmpty() ? CString() : LogIn(folder);
}

void LaunchLog::Open(const char* launcherName) {
    m_begunAt = platform::LocalTimeNow();
    OpenFile(launcherName);
}

void LaunchLog::Hold(const char* launcherName) {
    m_begunAt = platform::LocalTimeNow();
    m_strName = launcherName;
    m_bHeld = true;
}

void LaunchLog::Release() {
    if (!m_bHeld)
        return;
    // Cleared before the file is opened, so that from here IsOn depends on the file alone.
    m_bHeld = false;
    OpenFile(m_strName);
    // When the opening failed, the held lines are dropped below.
    if (m_file.IsOpen() && !m_strLines.IsEmpty())
        m_file.Append(m_strLines, static_cast<std::size_t>(m_strLines.GetLength()));
    m_strLines = CString();
}

void LaunchLog::OpenFile(const char* launcherName) {
    CString folder = LaunchLogFolder(launcherName);
    // Returning here leaves m_file unopened, which is what switches the log off.
    if (folder.IsEmpty() || !platform::EnsureFolder(folder))
        return;
    CString path = LogIn(folder);
    m_file.Open(path, path + kRotatedSuffix, kRotateAbove);
}

void LaunchLog::Write(const char* event, const CString& details) {
    if (!IsOn())
        return; // asks the system nothing once the log is off
    WriteStamped(platform::LocalTimeNow(), event, details);
}

void LaunchLog::WriteStamped(const platform::LocalTime& at, const char* event,
                             const CString& details) {
    if (!IsOn())
        return;
    CString line = FormatLogLine(at, platform::CurrentProcessId(), event, details);
    if (m_bHeld)
        m_strLines += line;
    else
        m_file.Append(line, static_cast<std::size_t>(line.GetLength()));
}
