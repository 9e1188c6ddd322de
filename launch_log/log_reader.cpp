/*
 * Loads a launcher's whole log into memory and reduces it to the summary of its latest run.
 * ReadLaunchLog turns each way of failing into a state, so LastRunSummary tests for kRead alone
 * before it gives the bytes to LaunchLogRuns. That object keeps a pointer into log.bytes, so log
 * must stay alive and unchanged while runs is in use.
 */
#include "launch_log/log_reader.h"

#include "launch_log/log_runs.h"
#include "launch_log/log_writer.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/system_error.h"

LaunchLogFile ReadLaunchLog(const char* appName) {
    LaunchLogFile log;
    log.path = LaunchLogPath(appName);
    if (log.path.IsEmpty()) {
        log.state = LaunchLogState::kNoFolder;
        return log;
    }
    switch (platform::KindOf(log.path)) {
    case platform::PathKind::kNone:
        log.state = LaunchLogState::kMissing;
        return log;
    case platform::PathKind::kFolder:
        log.state = LaunchLogState::kFolder;
        return log;
    case platform::PathKind::kFile:
        break;
    }
    CFile file;
    CFileException error;
    // Denying nothing to others lets a launcher that is still running go on appending while its
    // log is read.
    if (!file.Open(log.path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        log.state = LaunchLogState::kUnreadable;
        log.error = error.m_cause;
        return log;
    }
    // Read in pieces until the end: a log grows to 256 KiB before it is rotated.
    char chunk[16384];
    for (;;) {
        UINT got = 0;
        if (!file.Read(chunk, sizeof chunk, &got)) {
            log.state = LaunchLogState::kUnreadable;
            log.error = static_cast<int>(platform::LastErrorCode());
            // Drops the pieces already read, so a failure halfway does not leave part of a log
            // that looks whole.
            log.bytes = CString();
            return log;
        }
        if (got == 0)
            break;
        log.bytes += CString(chunk, got);
    }
    log.state = LaunchLogState::kRead;
    return log;
}

CString LastRunSummary(const char* appName) {
    LaunchLogFile log = ReadLaunchLog(appName);
    if (log.state != LaunchLogState::kRead)
        return CString();
    LaunchLogRuns runs(log.bytes.GetString(), static_cast<std::size_t>(log.bytes.GetLength()));
    std::size_t last = runs.PreviousRun(static_cast<std::size_t>(log.bytes.GetLength()));
    if (last == LaunchLogRuns::kNone)
        return CString();
    return runs.RunAt(last).summary;
}
