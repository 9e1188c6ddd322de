// The string table on Win32: the entry read in place from the program's resources (no copy, no
// length limit) and converted exactly.
#include "platform/win32/win32_api.h"

#include "platform/string_table.h"
#include "platform/text_conversion.h"

namespace platform {

CString LoadText(UINT id) {
    const wchar_t* units = nullptr;
    // A length of 0 asks for a pointer into the resource itself, which is not zero-terminated.
    int count = ::LoadStringW(::GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&units), 0);
    if (count <= 0 || units == nullptr)
        return CString();
    const auto* text = reinterpret_cast<const char16_t*>(units);
    CString result;
    if (WideToAnsi(text, static_cast<std::size_t>(count), &result))
        return result;
    bool exact = false;
    return AnsiMarked(text, static_cast<std::size_t>(count), &exact);
}

} // namespace platform
