// LaunchLog: the trail a run leaves in %LOCALAPPDATA%\<launcher name>\launch.log, one line per
// event as it happens. The log is a record only: when it cannot be opened or written it is off
// for the rest of the run, silently, and nothing else of the run changes.
#pragma once

#include "platform/cstring.h"
#include "platform/log_file.h"

// Where a launcher's log lives, for the writer and for every reader: the folder named after the
// launcher (its executable's name without extension) in the user's local application data.
// Both are empty when the system names no local application data folder.
CString LaunchLogFolder(const char* launcherName);
CString LaunchLogPath(const char* launcherName);

class LaunchLog {
public:
    // The old log is moved aside past this size, when a run starts.
    static constexpr unsigned kRotateAbove = 256 * 1024;

    // Opens the log of the launcher of that name, creating its folder, and moves an old log
    // that has grown too large to launch.log.1.
    void Open(const char* launcherName);
    // One line; nothing when the log is off.
    void Write(const char* event, const CString& details);
    bool IsOn() const { return m_file.IsOpen(); }

private:
    platform::LogFile m_file;
};
