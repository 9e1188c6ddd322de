#include "model/launch_log_line.h"

#include <cstring>

namespace {

struct EventKey {
    const char* key;
    LogEvent event;
};

const EventKey kEventKeys[] = {
    {"start", LogEvent::kStart},
    {"another-launcher", LogEvent::kAnotherLauncher},
    {"pro-tools-running", LogEvent::kProToolsRunning},
    {"resolved", LogEvent::kResolved},
    {"edition", LogEvent::kEdition},
    {"browse", LogEvent::kBrowse},
    {"shell", LogEvent::kShell},
    {"process-ended", LogEvent::kProcessEnded},
    {"window", LogEvent::kWindow},
    {"countdown", LogEvent::kCountdown},
    {"dialog-seen", LogEvent::kDialogSeen},
    {"dialog-gone", LogEvent::kDialogGone},
    {"placement", LogEvent::kPlacement},
    {"exit", LogEvent::kExit},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "YYYY-MM-DD HH:MM:SS.mmm": digits where the pattern has '9', the rest as written.
bool IsTime(const char* text) {
    const char kPattern[] = "9999-99-99 99:99:99.999";
    for (std::size_t i = 0; i < kLogTimeLength; ++i) {
        if (kPattern[i] == '9' ? !IsDigit(text[i]) : text[i] != kPattern[i])
            return false;
    }
    return true;
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
}

} // namespace

bool SplitLogLine(const char* text, std::size_t length, LogLineParts* parts) {
    if (length < kLogTimeLength + 3 || !IsTime(text) || text[kLogTimeLength] != ' ' ||
        text[kLogTimeLength + 1] != '[')
        return false;
    std::size_t i = kLogTimeLength + 2;
    std::uint64_t pid = 0;
    std::size_t digits = 0;
    for (; i < length && IsDigit(text[i]); ++i, ++digits) {
        pid = pid * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (pid > 0xFFFFFFFFu)
            return false;
    }
    if (digits == 0 || i + 2 > length || text[i] != ']' || text[i + 1] != ' ')
        return false;
    i += 2;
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
