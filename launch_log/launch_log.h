// LaunchLog: the trail a run leaves in %LOCALAPPDATA%\<launcher name>\launch.log, one line per
// event as it happens. The log is a record only: when it cannot be opened or written it is off
// for the rest of the run, silently, and nothing else of the run changes.
#pragma once

#include "platform/cstring.h"
#include "platform/log_file.h"

class LaunchLog {
public:
    // The old log is moved aside past this size, when a run starts.
    static constexpr unsigned kRotateAbove = 256 * 1024;

    // Opens the log of the launcher of that name (the executable's name without extension),
    // creating its folder, and moves an old log that has grown too large to launch.log.1.
    void Open(const char* launcherName);
    // One line; nothing when the log is off.
    void Write(const char* event, const CString& details);
    bool IsOn() const { return m_file.IsOpen(); }

private:
    platform::LogFile m_file;
};
