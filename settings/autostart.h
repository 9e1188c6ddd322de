// Starting the launcher at sign-in: a value named after the launcher in the Run key, holding the
// quoted full path of its executable. Per user under HKEY_CURRENT_USER, which this layer writes;
// for every user under HKEY_LOCAL_MACHINE, which an installer writes and this layer only reads.
#pragma once

#include "platform/cstring.h"

namespace settings {

constexpr const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

struct Autostart {
    bool perUser = false;           // HKCU's Run key holds the launcher's value
    CString perUserCommand;         // its text, when it is a string
    bool allUsers = false;          // HKLM's Run key holds it, in either view
    CString allUsersCommand;        // its text, when it is a string
    bool perUserUnreadable = false; // the user's Run key could not be read: unknown
};

// Reads both Run keys, creating nothing.
Autostart ReadAutostart(const char* application);

// <folder of the running program>\<application>.exe: the launcher installed beside the program
// that sets it up (KelvaraConfig.exe, KelvaraSettings.exe), whose settings that program changes.
// It is not searched for anywhere else: a launcher elsewhere is a copy with settings of its own.
CString LauncherBesideThisProgram(const char* application);

// "\"<launcherPath>\"": the command line the Run value holds.
CString AutostartCommand(const char* launcherPath);
// Writes HKCU's Run value for the application; false with the system's error code set.
bool EnablePerUserAutostart(const char* application, const char* launcherPath);
// Removes it; true also when there was none.
bool DisablePerUserAutostart(const char* application);

} // namespace settings
