#include "launch_log/log_line.h"

#include <cstring>

#include "launch_log/log_text.h"

namespace {

struct EventKey {
    const char* key;
    LogEvent event;
};

const EventKey kEventKeys[] = {
    {kLogStart, LogEvent::kStart},
    {kLogAnotherLauncher, LogEvent::kAnotherLauncher},
    {kLogProToolsRunning, LogEvent::kProToolsRunning},
    {kLogResolved, LogEvent::kResolved},
    {kLogEdition, LogEvent::kEdition},
    {kLogBrowse, LogEvent::kBrowse},
    {kLogShell, LogEvent::kShell},
    {kLogProcessEnded, LogEvent::kProcessEnded},
    {kLogWindow, LogEvent::kWindow},
    {kLogCountdown, LogEvent::kCountdown},
    {kLogDialogSeen, LogEvent::kDialogSeen},
    {kLogDialogGone, LogEvent::kDialogGone},
    {kLogPlacement, LogEvent::kPlacement},
    {kLogExit, LogEvent::kExit},
};

// The process id stands between these, after the time.
constexpr const char kPidOpen[] = " [";
constexpr const char kPidClose[] = "] ";

bool HasAt(const char* text, std::size_t at, const char* expected, std::size_t length) {
    return std::memcmp(text + at, expected, length) == 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsTime(const char* text) {
    for (std::size_t i = 0; i < kLogTimeLength; ++i) {
        if (kLogTimePattern[i] == '9' ? !IsDigit(text[i]) : text[i] != kLogTimePattern[i])
            return false;
    }
    return true;
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
}

} // namespace

bool SplitLogLine(const char* text, std::size_t length, LogLineParts* parts) {
    // At least one digit of the process id after its opening bracket.
    if (length < kLogTimeLength + TextLength(kPidOpen) + 1 || !IsTime(text) ||
        !HasAt(text, kLogTimeLength, kPidOpen, TextLength(kPidOpen)))
        return false;
    std::size_t i = kLogTimeLength + TextLength(kPidOpen);
    std::uint64_t pid = 0;
    std::size_t digits = 0;
    for (; i < length && IsDigit(text[i]); ++i, ++digits) {
        pid = pid * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (pid > 0xFFFFFFFFu)
            return false;
    }
    if (digits == 0 || i + TextLength(kPidClose) > length ||
        !HasAt(text, i, kPidClose, TextLength(kPidClose)))
        return false;
    i += TextLength(kPidClose);
    std::size_t keyStart = i;
    while (i < length && IsKeyChar(text[i]))
        ++i;
    if (i == keyStart || i == length || text[i] != ':')
        return false;
    std::size_t keyLength = i - keyStart;
    ++i;
    if (i < length) {
        if (text[i] != ' ')
            return false;
        ++i;
    }
    parts->pid = static_cast<std::uint32_t>(pid);
    parts->keyStart = keyStart;
    parts->keyLength = keyLength;
    parts->detailsStart = i;
    parts->event = LogEvent::kOther;
    for (const EventKey& known : kEventKeys) {
        if (std::strlen(known.key) == keyLength &&
            std::memcmp(known.key, text + keyStart, keyLength) == 0)
            parts->event = known.event;
    }
    return true;
}

bool ParseLogLine(const char* text, std::size_t length, LogLine* line) {
    LogLineParts parts;
    if (!SplitLogLine(text, length, &parts))
        return false;
    line->time = CString(text, kLogTimeLength);
    line->pid = parts.pid;
    line->event = parts.event;
    line->key = CString(text + parts.keyStart, parts.keyLength);
    line->details = CString(text + parts.detailsStart, length - parts.detailsStart);
    return true;
}
