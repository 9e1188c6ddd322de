// Reading a launcher's launch log from disk: the file LaunchLogPath names, to which the launcher
// appends a line for each thing it does. Only launch.log is read: the rotated launch.log.1 holds
// runs older than 256 KiB of log.
#pragma once

#include "launch_log/run_summary.h"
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
    // The whole file when whole; otherwise its end, from the start of a line on.
    CString bytes;
    bool whole = true;
    unsigned long long size = 0;     // the file's size when it was read
    unsigned long long readFrom = 0; // where the part read begins: 0 when whole
    int error = 0;                   // the system's code, when it gave one
};

// A log up to this size (four rotations' worth) is read whole; of a larger one (the folder is the
// user's, and anything can be there) only its end, never more than this.
constexpr unsigned kLaunchLogReadWhole = 4 * 256 * 1024;

// Reads that launcher's log, without changing it: whole when it is small; else back from its end
// in growing pieces, only as far as its last `runs` runs need, and at most kLaunchLogReadWhole
// bytes. The time it takes follows what those runs hold, not the size of the file.
LaunchLogFile ReadLaunchLog(const char* appName, unsigned runs);

// What the last run in the launcher's log did, for a window that shows it; false when there is
// no log to read or no run in it.
bool LastRunSummary(const char* appName, RunSummary* summary);
