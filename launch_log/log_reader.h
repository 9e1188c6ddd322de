// Reading a launcher's launch log from disk: the file LaunchLogPath names, to which the launcher
// appends a line for each thing it does. Only launch.log is read: the rotated launch.log.1 holds
// runs older than 256 KiB of log.
#pragma once

#include "platform/cstring.h"

enum class LaunchLogState {
    kRead,
    kNoFolder,   // the system names no local application data folder
    kMissing,    // no such file: the launcher has not run, or could not write its log
    kFolder,     // a folder stands where the file belongs
    kUnreadable, // it exists but cannot be opened or read; error says why
};

struct LaunchLogFile {
    LaunchLogState state = LaunchLogState::kMissing;
    CString path;
    CString bytes; // the whole file
    int error = 0; // the system's code, when it gave one
};

// Reads the whole log of that launcher, without changing it.
LaunchLogFile ReadLaunchLog(const char* appName);

// The summary line of the last run in the launcher's log, for a window that shows it; empty
// when there is no log to read or no run in it.
CString LastRunSummary(const char* appName);
