// The registry calls on Win32.
#include "platform/win32/win32_api.h"

#include "platform/registry.h"

namespace registry {

bool OpenSoftware(Key* key) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ | KEY_WRITE, &opened) !=
        ERROR_SUCCESS)
        return false;
    *key = opened;
    return true;
}

bool CreateSubKey(Key parent, const char* name, Key* key) {
    HKEY opened = nullptr;
    DWORD disposition = 0;
    if (::RegCreateKeyExA(static_cast<HKEY>(parent), name, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_READ | KEY_WRITE, nullptr, &opened, &disposition) != ERROR_SUCCESS)
        return false;
    *key = opened;
    return true;
}

void Close(Key key) {
    ::RegCloseKey(static_cast<HKEY>(key));
}

Result QueryValue(Key key, const char* name, std::uint32_t* type, void* data, std::uint32_t* size) {
    DWORD valueType = 0;
    DWORD valueSize = *size;
    LONG status = ::RegQueryValueExA(static_cast<HKEY>(key), name, nullptr, &valueType,
                                     static_cast<BYTE*>(data), &valueSize);
    *type = valueType;
    *size = valueSize;
    if (status == ERROR_SUCCESS)
        return Result::kOk;
    if (status == ERROR_MORE_DATA)
        return Result::kMoreData;
    return status == ERROR_FILE_NOT_FOUND ? Result::kNotFound : Result::kFailed;
}

bool SetValue(Key key, const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
    return ::RegSetValueExA(static_cast<HKEY>(key), name, 0, type, static_cast<const BYTE*>(data),
                            size) == ERROR_SUCCESS;
}

} // namespace registry
