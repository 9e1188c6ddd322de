// The registry calls on Win32.
#include "platform/win32/win32_api.h"

#include "platform/registry.h"
#include "platform/text_conversion.h"
#include "platform/buffer.h"

namespace platform::registry {

bool Key::OpenSoftware() {
    Close();
    HKEY opened = nullptr;
    LONG status = ::RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ | KEY_WRITE, &opened);
    ::SetLastError(static_cast<DWORD>(status));
    if (status != ERROR_SUCCESS)
        return false;
    m_handle = opened;
    return true;
}

bool Key::OpenUserKey(const char* path) {
    Close();
    HKEY opened = nullptr;
    LONG status = ::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ | KEY_WRITE, &opened);
    ::SetLastError(static_cast<DWORD>(status));
    if (status != ERROR_SUCCESS)
        return false;
    m_handle = opened;
    return true;
}

bool Key::Create(const Key& parent, const char* name) {
    Close();
    HKEY opened = nullptr;
    DWORD disposition = 0;
    if (!parent.m_handle)
        return false;
    LONG status = ::RegCreateKeyExA(static_cast<HKEY>(parent.m_handle), name, 0, nullptr,
                                    REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &opened,
                                    &disposition);
    ::SetLastError(static_cast<DWORD>(status));
    if (status != ERROR_SUCCESS)
        return false;
    m_handle = opened;
    return true;
}

bool Key::OpenForReading(const Key& parent, const char* name) {
    Close();
    HKEY opened = nullptr;
    if (!parent.m_handle || ::RegOpenKeyExA(static_cast<HKEY>(parent.m_handle), name, 0, KEY_READ,
                                            &opened) != ERROR_SUCCESS)
        return false;
    m_handle = opened;
    return true;
}

bool Key::OpenMachineForReading(const char* path, MachineView view) {
    Close();
    // The view is named explicitly: a 32-bit build on 64-bit Windows would otherwise read
    // Software\Wow6432Node for keys the system redirects. The flags are ignored where there is
    // only one view.
    REGSAM access = KEY_READ | (view == MachineView::k64Bit ? KEY_WOW64_64KEY : KEY_WOW64_32KEY);
    HKEY opened = nullptr;
    LONG status = ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, access, &opened);
    ::SetLastError(static_cast<DWORD>(status));
    if (status != ERROR_SUCCESS)
        return false;
    m_handle = opened;
    return true;
}

void Key::Close() {
    if (m_handle)
        ::RegCloseKey(static_cast<HKEY>(m_handle));
    m_handle = nullptr;
}

Result Key::QueryValue(const char* name, std::uint32_t* type, void* data,
                       std::uint32_t* size) const {
    DWORD valueType = 0;
    DWORD valueSize = *size;
    LONG status = ::RegQueryValueExA(static_cast<HKEY>(m_handle), name, nullptr, &valueType,
                                     static_cast<BYTE*>(data), &valueSize);
    *type = valueType;
    *size = valueSize;
    if (status == ERROR_SUCCESS)
        return Result::kOk;
    if (status == ERROR_MORE_DATA)
        return Result::kMoreData;
    return status == ERROR_FILE_NOT_FOUND ? Result::kNotFound : Result::kFailed;
}

namespace {

// The value's name in UTF-16, with its zero unit; the program's names are ASCII.
Buffer<wchar_t> WideName(const char* name) {
    int units = AnsiToWide(CString(name), nullptr, 0);
    if (units < 0)
        units = 0;
    Buffer<wchar_t> wide(static_cast<std::size_t>(units) + 1);
    AnsiToWide(CString(name), reinterpret_cast<char16_t*>(wide.Get()), units);
    wide.Get()[units] = 0;
    return wide;
}

} // namespace

Result Key::QueryWideBytes(const char* name, std::uint32_t* type, CString* bytes) const {
    Buffer<wchar_t> valueName = WideName(name);
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD valueType = 0;
        DWORD size = 0;
        LONG status = ::RegQueryValueExW(static_cast<HKEY>(m_handle), valueName.Get(), nullptr,
                                         &valueType, nullptr, &size);
        *type = valueType;
        if (status == ERROR_FILE_NOT_FOUND)
            return Result::kNotFound;
        if (status != ERROR_SUCCESS)
            return Result::kFailed;
        if (valueType != REG_SZ && valueType != REG_EXPAND_SZ)
            return Result::kOk;
        Buffer<char> data(std::size_t{size} + 1);
        DWORD read = size;
        status = ::RegQueryValueExW(static_cast<HKEY>(m_handle), valueName.Get(), nullptr,
                                    &valueType, reinterpret_cast<BYTE*>(data.Get()), &read);
        *type = valueType;
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            return status == ERROR_FILE_NOT_FOUND ? Result::kNotFound : Result::kFailed;
        *bytes = CString(data.Get(), read);
        return Result::kOk;
    }
    return Result::kMoreData;
}

bool Key::SetWideValue(const char* name, std::uint32_t type, const CString& bytes) {
    Buffer<wchar_t> valueName = WideName(name);
    LONG status = ::RegSetValueExW(static_cast<HKEY>(m_handle), valueName.Get(), 0, type,
                                   reinterpret_cast<const BYTE*>(bytes.GetString()),
                                   static_cast<DWORD>(bytes.GetLength()));
    ::SetLastError(static_cast<DWORD>(status));
    return status == ERROR_SUCCESS;
}

Result Key::QueryText(const char* name, std::uint32_t* type, CString* text, bool* exact) const {
    *exact = true;
    CString bytes;
    Result result = QueryWideBytes(name, type, &bytes);
    if (result != Result::kOk || (*type != REG_SZ && *type != REG_EXPAND_SZ))
        return result;
    // The text up to its first zero unit, also when it was stored without one.
    const auto* units = reinterpret_cast<const char16_t*>(bytes.GetString());
    std::size_t held = static_cast<std::size_t>(bytes.GetLength()) / sizeof(char16_t);
    std::size_t count = 0;
    while (count < held && units[count] != 0)
        ++count;
    *text = AnsiMarked(units, count, exact);
    return Result::kOk;
}

bool Key::SetValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
    LONG status = ::RegSetValueExA(static_cast<HKEY>(m_handle), name, 0, type,
                                   static_cast<const BYTE*>(data), size);
    // The registry returns its reason instead of setting it: kept for the error message.
    ::SetLastError(static_cast<DWORD>(status));
    return status == ERROR_SUCCESS;
}

bool Key::DeleteValue(const char* name) {
    LONG status = ::RegDeleteValueA(static_cast<HKEY>(m_handle), name);
    ::SetLastError(static_cast<DWORD>(status));
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

Result Key::EnumSubkey(std::uint32_t index, CString* name) const {
    char buffer[256]; // a key name has at most 255 characters
    DWORD length = sizeof buffer;
    LONG status = ::RegEnumKeyExA(static_cast<HKEY>(m_handle), index, buffer, &length, nullptr,
                                  nullptr, nullptr, nullptr);
    if (status == ERROR_SUCCESS) {
        *name = CString(buffer, length);
        return Result::kOk;
    }
    if (status == ERROR_NO_MORE_ITEMS)
        return Result::kNotFound;
    return status == ERROR_MORE_DATA ? Result::kMoreData : Result::kFailed;
}

} // namespace platform::registry
