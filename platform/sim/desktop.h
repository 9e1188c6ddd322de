// The simulated desktop behind the platform layer in native tests, made of its parts: the
// registry, the file system, the screen (windows and focus), the shell, the session and the
// virtual clock, with the failures a test plans. One Desktop is current at a time; each backend
// file reaches only the parts it serves through the accessors below.
#pragma once

#include "platform/sim/desktop/clock.h"
#include "platform/sim/desktop/faults.h"
#include "platform/sim/desktop/file_system.h"
#include "platform/sim/desktop/hive.h"
#include "platform/sim/desktop/screen.h"
#include "platform/sim/desktop/session.h"
#include "platform/sim/desktop/shell.h"
#include "platform/sim/desktop/text.h"

namespace platform::sim {

// A test sets the parts up through one object and reads the results from it.
class Desktop : public Clock,
                public Faults,
                public Hive,
                public FileSystem,
                public Screen,
                public Shell,
                public Session {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    static Desktop& Current();
};

// The parts of the current desktop, for the backend files that need only some.
Clock& TheClock();
Faults& TheFaults();
Hive& TheHive();
FileSystem& TheFileSystem();
Screen& TheScreen();
Shell& TheShell();
Session& TheSession();

} // namespace platform::sim
