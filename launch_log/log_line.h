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

// The length of a named text, without its terminating zero: lengths come from the words they
// measure, never from a count written beside them.
template <std::size_t N> constexpr std::size_t TextLength(const char (&)[N]) {
    return N - 1;
}

// A line's time: digits where the pattern has '9', the rest as written.
inline constexpr const char kLogTimePattern[] = "9999-99-99 99:99:99.999";
constexpr std::size_t kLogTimeLength = TextLength(kLogTimePattern);
// The time to the second, and the clock alone ("HH:MM:SS") after the date and its space.
constexpr std::size_t kLogClockStart = TextLength("9999-99-99 ");
constexpr std::size_t kLogClockLength = TextLength("99:99:99");
constexpr std::size_t kLogSecondLength = kLogClockStart + kLogClockLength;

// False when the bytes (one line, without its line end) do not have the shape of a log line.
bool SplitLogLine(const char* text, std::size_t length, LogLineParts* parts);
bool ParseLogLine(const char* text, std::size_t length, LogLine* line);
