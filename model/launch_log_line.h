// One line of the launch log: "YYYY-MM-DD HH:MM:SS.mmm [PID] EVENT: DETAILS", taken apart.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

enum class LogEvent {
    kStart,
    kAnotherLauncher,
    kProToolsRunning,
    kResolved,
    kEdition,
    kBrowse,
    kShell,
    kProcessEnded,
    kWindow,
    kCountdown,
    kDialogSeen,
    kDialogGone,
    kPlacement,
    kExit,
    kOther, // a well-formed line whose event this reader does not know: kept, not summarised
};

// Where the parts of a line lie, without copying them.
struct LogLineParts {
    std::uint32_t pid = 0;
    LogEvent event = LogEvent::kOther;
    std::size_t keyStart = 0;
    std::size_t keyLength = 0;
    std::size_t detailsStart = 0; // the details run to the end of the line
};

struct LogLine {
    CString time; // "YYYY-MM-DD HH:MM:SS.mmm", local time
    std::uint32_t pid = 0;
    LogEvent event = LogEvent::kOther;
    CString key; // the event as written
    CString details;
};

constexpr std::size_t kLogTimeLength = 23;

// False when the bytes (one line, without its line end) do not have the shape of a log line.
bool SplitLogLine(const char* text, std::size_t length, LogLineParts* parts);
bool ParseLogLine(const char* text, std::size_t length, LogLine* line);
