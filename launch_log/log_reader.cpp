#include "launch_log/log_reader.h"

#include "launch_log/log_runs.h"
#include "launch_log/log_writer.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/system_error.h"

namespace {

// The first piece read from the end of a large log; each further piece doubles what is read.
constexpr unsigned long long kFirstPiece = 64ull * 1024;

// Reads the bytes from `from` to `to` into *bytes; false on a read error. A file cut short
// meanwhile gives fewer.
bool ReadRange(CFile& file, unsigned long long from, unsigned long long to, CString* bytes) {
    *bytes = CString();
    if (!file.Seek(from))
        return false;
    char chunk[16384];
    while (from < to) {
        unsigned long long left = to - from;
        UINT want = left < sizeof chunk ? static_cast<UINT>(left) : static_cast<UINT>(sizeof chunk);
        UINT got = 0;
        if (!file.Read(chunk, want, &got))
            return false;
        if (got == 0)
            break;
        *bytes += CString(chunk, got);
        from += got;
    }
    return true;
}

// Whether the end read holds the last `wanted` runs for sure, as the log's readers go through
// them: back from the end to the first shown, then forward through the rest.
bool HoldsLastRuns(const CString& bytes, unsigned wanted) {
    LaunchLogRuns runs(bytes.GetString(), static_cast<std::size_t>(bytes.GetLength()), false);
    std::size_t first = static_cast<std::size_t>(bytes.GetLength());
    for (unsigned shown = 0; shown < wanted; ++shown) {
        std::size_t at = runs.PreviousRun(first);
        if (at == LaunchLogRuns::kNone)
            break;
        first = at;
    }
    if (first < static_cast<std::size_t>(bytes.GetLength())) {
        runs.RunAt(first); // whether a log line comes before it
        std::size_t at = first;
        while (at != LaunchLogRuns::kNone && !runs.Unsure())
            at = runs.NextRun(at + 1);
    }
    return !runs.Unsure();
}

// From the first line that starts in bytes, which begin at a cut the file's start is not.
CString FromFirstLine(const CString& bytes) {
    const char* p = bytes.GetString();
    for (int i = 0; i < bytes.GetLength(); ++i) {
        if (p[i] == '\n')
            return bytes.Mid(i + 1);
    }
    return CString();
}

} // namespace

LaunchLogFile ReadLaunchLog(const char* appName, unsigned runs) {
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
    if (!file.Open(log.path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        log.state = LaunchLogState::kUnreadable;
        log.error = error.m_cause;
        return log;
    }
    if (!file.GetLength(&log.size)) {
        log.state = LaunchLogState::kUnreadable;
        log.error = static_cast<int>(platform::LastErrorCode());
        return log;
    }
    // Back from the end, each piece twice the last, until the runs asked for are there for sure.
    // A small log is one piece, read whole.
    bool small = log.size <= kLaunchLogReadWhole;
    unsigned long long lowest = small ? 0 : log.size - kLaunchLogReadWhole;
    unsigned long long piece = small ? log.size : kFirstPiece;
    unsigned long long from = log.size;
    CString end; // the file from `from` on
    for (;;) {
        unsigned long long to = from;
        from = to - lowest > piece ? to - piece : lowest;
        piece *= 2;
        CString bytes;
        if (!ReadRange(file, from, to, &bytes)) {
            log.state = LaunchLogState::kUnreadable;
            log.error = static_cast<int>(platform::LastErrorCode());
            return log;
        }
        end = bytes + end;
        log.whole = from == 0;
        log.readFrom = from;
        log.bytes = log.whole ? end : FromFirstLine(end);
        if (from == lowest || HoldsLastRuns(log.bytes, runs))
            break;
    }
    log.state = LaunchLogState::kRead;
    return log;
}

bool LastRunSummary(const char* appName, RunSummary* summary) {
    LaunchLogFile log = ReadLaunchLog(appName, 1);
    if (log.state != LaunchLogState::kRead)
        return false;
    LaunchLogRuns runs(log.bytes.GetString(), static_cast<std::size_t>(log.bytes.GetLength()),
                       log.whole);
    std::size_t last = runs.PreviousRun(static_cast<std::size_t>(log.bytes.GetLength()));
    if (last == LaunchLogRuns::kNone)
        return false;
    *summary = runs.RunAt(last).summary;
    return true;
}
