#include "tools/testsupport/machine_settings.h"

#include <vector>

namespace testsupport {
namespace {

const char kPoliciesVendor[] = "Software\\Policies\\Quorvane Software";
const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

} // namespace

std::string PolicyPath(const std::string& app) {
    return std::string(kPoliciesVendor) + "\\" + app + "\\" + kSettingsSection;
}

bool WritePolicyNumber(const std::string& app, const char* name, DWORD value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, PolicyPath(app).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                             sizeof value) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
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
