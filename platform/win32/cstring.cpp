// CString's one call on Win32: a text from the string table.
#include "platform/win32/win32_api.h"

#include "platform/cstring.h"

bool CString::LoadString(UINT id) {
    char buffer[256]; // the program's strings are short menu texts
    int copied = ::LoadStringA(::GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    *this = CString(buffer, copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return copied > 0;
}
