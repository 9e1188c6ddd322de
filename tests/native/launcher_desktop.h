// A simulated desktop with what the launcher's resource script and installation provide: its
// dialog templates, its string table and the path of its executable.
#pragma once

#include "platform/sim/desktop.h"

namespace testsupport {

constexpr const char kLauncherPath[] = "C:\\Program Files\\Kelvara\\Kelvara.exe";

void PrepareLauncherDesktop(platform::sim::Desktop& desktop);

// The launcher dialog of a run: the first dialog it opened, if any.
platform::sim::DialogRecord* LauncherDialog(platform::sim::Desktop& desktop);

} // namespace testsupport
