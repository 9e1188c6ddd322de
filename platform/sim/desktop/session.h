// The simulated process and session around the program: its module path, the user's folders and
// the computer's name, the system code page, the session's named locks, the console, the
// display's scale, the thread's last error and the machine's Application event log.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/event_log.h"

namespace platform::sim {

// One event as the Application log keeps it.
struct LoggedEvent {
    std::string source;
    platform::EventLevel level;
    std::uint32_t id;
    std::vector<std::string> strings;
};

class Session {
public:
    std::string modulePath = "C:\\Program.exe";
    std::string localAppData = "C:\\Users\\Studio\\AppData\\Local"; // empty: none named
    std::string documents = "C:\\Users\\Studio\\Documents";         // empty: none named
    std::string computerName = "STUDIO-07";                         // empty: none told
    // After the program's name, in UTF-16 as the system keeps the command line.
    std::vector<std::u16string> commandWords;
    int codePage = 1252;                   // 1252 (single-byte) or 932 (double-byte)
    std::set<std::string> heldLocks;       // session-wide named locks held now, by any process
    std::vector<std::string> lockRequests; // every lock the program asked for, in order
    std::string consoleOutput;             // what a console program wrote to its standard output
    std::string consoleError;
    int displayDpi = 96;      // the display's scale; window positions are kept in its pixels
    int dpiUnawareScopes = 0; // > 0: the program's thread sees 96-DPI pixels, scaled
    unsigned lastError = 0;   // the thread's last error: of a refused registry write or file read
    unsigned processId = 4242;
    // The local time when the process started (the clock's time 0): year, month, day, hour,
    // minute, second.
    int startTime[6] = {2026, 12, 15, 9, 0, 0};
    std::vector<LoggedEvent> events; // the Application log, oldest first
    int openEventSources = 0;
    // The system's random generator: these bytes first, in order, then a fixed sequence of its
    // own; with randomFails it answers nothing.
    std::vector<std::uint8_t> randomBytes;
    std::uint64_t randomState = 0x243F6A8885A308D3u;
    bool randomFails = false;
};

} // namespace platform::sim
