// Launch logs written by hand to the log's line format, for the reader's tests.
#pragma once

#include <string>

namespace testsupport {

// One line of 15 December 2026: clock is "HH:MM:SS.mmm", entry is "event: details".
inline std::string LogEntry(const char* clock, unsigned pid, const char* entry) {
    return std::string("2026-12-15 ") + clock + " [" + std::to_string(pid) + "] " + entry + "\r\n";
}

constexpr const char kStartEntry[] =
    "start: Kelvara 1.0.0.1; folder \"C:\\Program Files\\Digidesign\\Pro Tools\\\" default; "
    "executable \"ProTools.exe\" default; delay 0 default; maximize 1 stored";
constexpr const char kStartedEntry[] =
    "shell: \"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe\" result 42 started";

} // namespace testsupport
