/*
 * Works out where a launcher's log lies and appends one formatted line to it per event. Open has
 * to come before Write: it makes the folder, then hands the log's path, the rotated name and the
 * size limit to m_file. LaunchLogPath and Open build the path with the same helpers, so readers
 * look where the writer writes.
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
    // Without this test the result would start with a backslash and point into the root of the
    // current drive.
    if (folder.IsEmpty())
        return CString();
    return folder + "\\" + launcherName;
}

CString LaunchLogPath(const char* launcherName) {
    CString folder = LaunchLogFolder(launcherName);
    return folder.IsEmpty() ? CString() : LogIn(folder);
}

void LaunchLog::Open(const char* launcherName) {
    CString folder = LaunchLogFolder(launcherName);
    if (folder.IsEmpty() || !platform::EnsureFolder(folder))
        return;
    CString path = LogIn(folder);
    m_file.Open(path, path + kRotatedSuffix, kRotateAbove);
}

void LaunchLog::Write(const char* event, const CString& details) {
    if (!m_file.IsOpen())
        return; // asks the system nothing once the log is off
    CString line =
        FormatLogLine(platform::LocalTimeNow(), platform::CurrentProcessId(), event, details);
    m_file.Append(line, static_cast<std::size_t>(line.GetLength()));
}
