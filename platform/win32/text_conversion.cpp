// The process's ANSI code page, through the system's own conversions.
#include "platform/win32/win32_api.h"

#include "platform/text_conversion.h"
#include "platform/win32/scoped.h"

namespace platform {

bool WideToAnsi(const char16_t* units, std::size_t count, CString* text) {
    if (count == 0) {
        *text = CString();
        return true;
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(units);
    int length = static_cast<int>(count);
    // UTF-8 as the ANSI code page takes no best-fit flag and no default character.
    bool utf8 = ::GetACP() == CP_UTF8;
    DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    int size = ::WideCharToMultiByte(CP_ACP, flags, wide, length, nullptr, 0, nullptr,
                                     utf8 ? nullptr : &usedDefault);
    if (size <= 0 || usedDefault)
        return false;
    Buffer<char> buffer(static_cast<std::size_t>(size));
    int written = ::WideCharToMultiByte(CP_ACP, flags, wide, length, buffer.Get(), size, nullptr,
                                        utf8 ? nullptr : &usedDefault);
    bool ok = written == size && !usedDefault;
    if (ok)
        *text = CString(buffer.Get(), static_cast<std::size_t>(size));
    return ok;
}

int AnsiToWide(const CString& text, char16_t* units, int capacity) {
    if (text.IsEmpty())
        return 0;
    int size = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.GetString(),
                                     text.GetLength(), nullptr, 0);
    if (size <= 0)
        return -1;
    if (units && capacity >= size)
        ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.GetString(), text.GetLength(),
                              reinterpret_cast<wchar_t*>(units), size);
    return size;
}

} // namespace platform
