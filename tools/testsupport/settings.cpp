/*
 * Reads, writes, describes and removes registry values below one key per application. Each access
 * builds the path from the application name, opens the key and closes it again, so nothing is held
 * between calls. The text and number writers both end in the raw writer, while ReadSetting takes
 * the raw bytes and interprets them according to their type.
 */
#include "tools/testsupport/settings.h"

#include <cstring>

namespace testsupport {

namespace {

const char kVendorPath[] = "Software\\Quorvane Software\\";

std::string TypeName(DWORD type) {
    switch (type) {
    case REG_SZ:
        return "REG_SZ";
    case REG_EXPAND_SZ:
        return "REG_EXPAND_SZ";
    case REG_DWORD:
        return "REG_DWORD";
    case REG_QWORD:
        return "REG_QWORD";
    case REG_BINARY:
        return "REG_BINARY";
    case REG_MULTI_SZ:
        return "REG_MULTI_SZ";
    case REG_NONE:
        return "REG_NONE";
    }
    // A type not listed above keeps its number, so 6 gives "type 6".
    return "type " + std::to_string(type);
}

} // namespace

std::string SettingsPath(const std::string& app) {
    return kVendorPath + app + "\\" + kSettingsSection;
}

bool SettingsExist(const std::string& app) {
    // A section without values counts 0 and so exists; only -1 means it could not be opened.
    return SettingsValueCount(app) >= 0;
}

int SettingsValueCount(const std::string& app) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsPath(app).c_str(), 0, KEY_READ, &key))
        return -1;
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return static_cast<int>(values);
}

RegValue ReadSetting(const std::string& app, const char* name) {
    RegValue v;
    DWORD type = REG_NONE;
    std::vector<unsigned char> data;
    if (!ReadSettingBytes(app, name, &type, &data))
        return v;
    v.present = true;
    v.type = type;
    v.size = static_cast<DWORD>(data.size());
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        std::string all(data.begin(), data.end());
        // Without a zero byte find gives npos and the whole data is taken. The six bytes
        // "ab\0cd\0" give the text "ab", while size stays 6.
        v.text = all.substr(0, all.find('\0'));
    }
    // With any other size number stays 0, and size tells the difference.
    if (type == REG_DWORD && data.size() == 4)
        std::memcpy(&v.number, data.data(), 4);
    return v;
}

bool ReadSettingBytes(const std::string& app, const char* name, DWORD* type,
                      std::vector<unsigned char>* data) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SettingsPath(app).c_str(), 0, KEY_READ, &key))
        return false;
    DWORD size = 0;
    // With no buffer this call only reports the type and the size in bytes.
    LONG r = RegQueryValueExA(key, name, nullptr, type, nullptr, &size);
    if (r == ERROR_SUCCESS) {
        // The spare byte keeps the buffer pointer non-null for an empty value; a null one would
        // again only ask for the size. A stored "ab" with its terminator has size 3, gets a buffer
        // of 4 and is cut back to 3.
        data->assign(size + 1, 0);
        r = RegQueryValueExA(key, name, nullptr, type, data->data(), &size);
        data->resize(size);
    }
    RegCloseKey(key);
    return r == ERROR_SUCCESS;
}

bool WriteSettingRaw(const std::string& app, const char* name, DWORD type, const void* data,
                     DWORD size) {
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, SettingsPath(app).c_str(), 0, nullptr, 0,
                        KEY_READ | KEY_WRITE, nullptr, &key, nullptr))
        return false;
    LONG r = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS;
}

bool WriteSettingText(const std::string& app, const char* name, const std::string& value) {
    // The extra byte stores the terminating zero, which REG_SZ data should include: "abc" is
    // written as 4 bytes.
    return WriteSettingRaw(app, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

bool WriteSettingNumber(const std::string& app, const char* name, DWORD value) {
    return WriteSettingRaw(app, name, REG_DWORD, &value, sizeof value);
}

bool ResetSettings(const std::string& app) {
    std::string path = kVendorPath + app;
    // Neither deletion's result is checked, since a key that was missing from the start is fine;
    // whether the key can still be opened afterwards decides.
    RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key))
        return true;
    RegCloseKey(key);
    return false;
}

std::string DescribeSetting(const RegValue& v) {
    if (!v.present)
        return "absent";
    if (v.type == REG_DWORD && v.size == 4)
        return "REG_DWORD " + std::to_string(v.number);
    if (v.type == REG_SZ)
        return "REG_SZ \"" + v.text + "\"";
    // A REG_DWORD of the wrong size also ends here, for example as "REG_DWORD of 2 bytes".
    return TypeName(v.type) + " of " + std::to_string(v.size) + " bytes";
}

} // namespace testsupport
