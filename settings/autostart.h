// Starting the launcher at sign-in: a value named after the launcher in the Run key, holding the
// quoted full path of its executable. Per user under HKEY_CURRENT_USER, which this layer writes;
// for every user under HKEY_LOCAL_MACHINE, which an installer writes and this layer only reads.
//
// A value outlives the program it names: an uninstall run by one user cannot clean the other
// users' keys, and a launcher moved or renamed leaves its old value behind. So each value read
// is told with the program its command line starts and whether that program is the launcher
// beside the program asking, another one, or not there at all.
#pragma once

#include "platform/cstring.h"
#include "platform/path_kind.h"

namespace settings {

inline constexpr const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// What a Run value starts at sign-in.
enum class RunStart {
    kLauncher, // the launcher beside this program, which is there
    kOther,    // another program that is there, or one Windows looks up by its bare name
    kMissing,  // a program that is not there: the value starts nothing
    kEmpty,    // no command at all: the value starts nothing
    kNotText,  // a value of another type than REG_SZ (a number, an unexpanded string), not read
};

struct RunValue {
    bool present = false;
    CString command; // its text, when it is a string
    CString program; // the program the command starts, as Windows reads it; empty when none
    RunStart start = RunStart::kEmpty;

    // Present, and starting nothing at sign-in.
    bool StartsNothing() const {
        return present && (start == RunStart::kMissing || start == RunStart::kEmpty);
    }
};

struct Autostart {
    RunValue perUser;                 // HKCU's Run value for the launcher
    RunValue allUsers;                // HKLM's, in either view
    bool allUsersIn32BitView = false; // it is in the view 32-bit programs write (Wow6432Node)
    bool perUserUnreadable = false;   // the user's Run key could not be read: unknown
    CString launcher;                 // the launcher beside this program, whose values these are
};

// Answers what the path names; the caller asks the file system.
using PathKindQuery = platform::PathKind (*)(const char* path);

// The program a Run value's command line starts, as Windows reads a command line: the quoted
// text when it starts with a quote; otherwise the shortest run of words up to a space that names
// a file (".exe" added to a name without an extension), and when none does, the shortest that
// ends in ".exe", else the whole line. Empty for a line of spaces only.
CString RunCommandProgram(const CString& command, PathKindQuery kindOf);

// How a command line that a value holds starts at sign-in, against the launcher beside this
// program.
RunValue TellRunValue(const CString& command, const CString& launcher, PathKindQuery kindOf);

// Reads both Run keys, creating nothing, and tells each value against the launcher beside this
// program, asking the file system.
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
