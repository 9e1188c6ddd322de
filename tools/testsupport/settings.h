// The launcher's per-user settings, in HKEY_CURRENT_USER under
// Software\Quorvane Software\<app>\Pro Tools Location, where <app> is the launcher's file name
// without its extension.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// The settings' section, the key below the application's own.
constexpr char kSettingsSection[] = "Pro Tools Location";

struct RegValue {
    bool present = false;
    DWORD type = REG_NONE;
    std::string text; // REG_SZ data up to its first zero byte
    DWORD number = 0; // REG_DWORD data
    DWORD size = 0;   // bytes stored
};

// "Software\Quorvane Software\<app>\Pro Tools Location"
std::string SettingsPath(const std::string& app);
bool SettingsExist(const std::string& app);
// Number of values in the section; -1 when the section key does not exist.
int SettingsValueCount(const std::string& app);
RegValue ReadSetting(const std::string& app, const char* name);
// The type and every stored byte of a value of any size; false when it cannot be read.
bool ReadSettingBytes(const std::string& app, const char* name, DWORD* type,
                      std::vector<unsigned char>* data);
// Each creates the section when missing; false when the value could not be stored.
bool WriteSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size);
bool WriteSettingText(const std::string& app, const char* name, const std::string& value);
bool WriteSettingNumber(const std::string& app, const char* name, DWORD value);
// Deletes Software\Quorvane Software\<app> with everything below it, as before a first run;
// false when something was left.
bool ResetSettings(const std::string& app);
// "REG_DWORD 5", "REG_SZ \"text\"", "absent", ...
std::string DescribeSetting(const RegValue& value);

} // namespace testsupport
