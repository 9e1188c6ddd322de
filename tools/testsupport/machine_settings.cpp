#include "tools/testsupport/machine_settings.h"

#include <vector>

namespace testsupport {
namespace {

const char kPoliciesVendor[] = "Software\\Policies\\Quorvane Software";
const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kAppPaths[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

REGSAM View(bool view32) {
    return view32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

} // namespace

bool WriteAppPath(const std::string& exe, const std::string& fullPath, bool view32) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, (kAppPaths + exe).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE | View(view32), nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = RegSetValueExA(key, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(fullPath.c_str()),
                             static_cast<DWORD>(fullPath.size() + 1)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

void RemoveAppPath(const std::string& exe, bool view32) {
    RegDeleteKeyExA(HKEY_LOCAL_MACHINE, (kAppPaths + exe).c_str(), View(view32), 0);
}

std::string PolicyPath(const std::string& app) {
    return std::string(kPoliciesVendor) + "\\" + app + "\\" + kSettingsSection;
}

namespace {

bool WritePolicyValue(const std::string& app, const char* name, DWORD type, const void* data,
                      DWORD size) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, PolicyPath(app).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    bool ok =
        RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

} // namespace

bool WritePolicyNumber(const std::string& app, const char* name, DWORD value) {
    return WritePolicyValue(app, name, REG_DWORD, &value, sizeof value);
}

bool WritePolicyText(const std::string& app, const char* name, const std::string& value) {
    return WritePolicyValue(app, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

bool RemovePolicy(const std::string& app) {
    HKEY vendor = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kPoliciesVendor, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY,
                      &vendor) != ERROR_SUCCESS)
        return true;
    RegDeleteTreeA(vendor, app.c_str());
    HKEY left = nullptr;
    bool gone = RegOpenKeyExA(vendor, app.c_str(), 0, KEY_READ, &left) != ERROR_SUCCESS;
    if (!gone)
        RegCloseKey(left);
    RegCloseKey(vendor);
    // Fails, and keeps the key, while another launcher's policy is in it.
    RegDeleteKeyExA(HKEY_LOCAL_MACHINE, kPoliciesVendor, KEY_WOW64_64KEY, 0);
    return gone;
}

RegValue ReadUserRunValue(const char* name) {
    RegValue v;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return v;
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<unsigned char> data(size + 1, 0);
        if (RegQueryValueExA(key, name, nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            v.present = true;
            v.type = type;
            v.size = size;
            if (type == REG_SZ)
                v.text = reinterpret_cast<const char*>(data.data());
        }
    }
    RegCloseKey(key);
    return v;
}

bool DeleteUserRunValue(const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return true;
    LONG status = RegDeleteValueA(key, name);
    RegCloseKey(key);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

} // namespace testsupport
