// LaunchLog: the trail a run leaves in %LOCALAPPDATA%\<launcher name>\launch.log, one line per
// event, each stamped with the moment it happened. The log is a record only: when it cannot be
// opened or written it is off for the rest of the run, silently, and nothing else of the run
// changes.
#pragma once

#include "platform/cstring.h"
#include "platform/local_time.h"
#include "platform/log_file.h"

// Where a launcher's log lives, for the writer and for every reader: the folder named after the
// launcher (its executable's name without extension) in the user's local application data.
// Both are empty when the system names no local application data folder.
CString LaunchLogFolder(const char* launcherName);
CString LaunchLogPath(const char* launcherName);

class LaunchLog {
public:
    // The old log is moved aside past this size, when it is opened.
    static constexpr unsigned kRotateAbove = 256 * 1024;

    // Opens the log of the launcher of that name, creating its folder, and moves an old log
    // that has grown too large to launch.log.1.
    void Open(const char* launcherName);
    // Begins the log of the launcher of that name without asking the system anything: the lines
    // written until Release are kept in memory, each with its own time, and Release opens the log
    // as Open does and writes them in one piece. The launcher holds its lines until the shell has
    // been asked to start Pro Tools, so that its log never lengthens the start.
    void Hold(const char* launcherName);
    // Opens a held log and writes what it holds; from then on lines go out as they come. Nothing
    // when the log is not held.
    void Release();

    // One line; nothing when the log is off.
    void Write(const char* event, const CString& details);
    // One line stamped with an earlier moment: a line that tells of something already past, such
    // as the run's start, written once what it tells of is known.
    void WriteStamped(const platform::LocalTime& at, const char* event, const CString& details);
    // When the log was opened or held: the run's start.
    const platform::LocalTime& BegunAt() const { return m_begunAt; }
    // True also while held: until Release, it is not known whether the log can be written.
    bool IsOn() const { return m_bHeld || m_file.IsOpen(); }

private:
    void OpenFile(const char* launcherName);

    platform::LogFile m_file;
    platform::LocalTime m_begunAt{};
    bool m_bHeld = false;
    CString m_strName;  // the launcher's, while the log is held
    CString m_strLines; // the lines written while the log is held
};
