// What an administrator sets for every user, and where Windows starts programs at sign-in: the
// launcher's policy (HKEY_LOCAL_MACHINE, 64-bit view, key PolicyPath below), and the Run values
// of HKEY_CURRENT_USER.
#pragma once

#include <windows.h>

#include <string>

#include "tools/testsupport/settings.h"

namespace testsupport {

// "Software\Policies\Quorvane Software\<app>\Pro Tools Location"
std::string PolicyPath(const std::string& app);
// Creates the policy key when missing; false when the value could not be stored.
bool WritePolicyNumber(const std::string& app, const char* name, DWORD value);
bool WritePolicyText(const std::string& app, const char* name, const std::string& value);
// Deletes the launcher's policy key and, when nothing else is left in it, the vendor's; false
// when the launcher's key is still there.
bool RemovePolicy(const std::string& app);

// An installer's App Paths entry for exe, below HKEY_LOCAL_MACHINE in
// SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths, whose default value is the program's
// full path; in the 64-bit or the 32-bit (WOW6432Node) view. False when it could not be written.
bool WriteAppPath(const std::string& exe, const std::string& fullPath, bool view32);
void RemoveAppPath(const std::string& exe, bool view32);

// Removes the App Paths entries it was given when it ends, also when a check fails on the way.
class AppPathCleanup {
public:
    AppPathCleanup(std::string exe, bool view32) : m_exe(std::move(exe)), m_view32(view32) {}
    ~AppPathCleanup() { RemoveAppPath(m_exe, m_view32); }
    AppPathCleanup(const AppPathCleanup&) = delete;
    AppPathCleanup& operator=(const AppPathCleanup&) = delete;

private:
    std::string m_exe;
    bool m_view32;
};

// The value of HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run by that name.
RegValue ReadUserRunValue(const char* name);
bool DeleteUserRunValue(const char* name);

// Removes the launcher's policy when it ends, also when a check fails on the way.
class PolicyCleanup {
public:
    explicit PolicyCleanup(std::string app) : m_app(std::move(app)) { RemovePolicy(m_app); }
    ~PolicyCleanup() { RemovePolicy(m_app); }
    PolicyCleanup(const PolicyCleanup&) = delete;
    PolicyCleanup& operator=(const PolicyCleanup&) = delete;

private:
    std::string m_app;
};

} // namespace testsupport
