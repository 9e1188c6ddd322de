#include "platform/win32/win32_api.h"

#include "platform/system_error.h"

namespace platform {

unsigned LastErrorCode() {
    return ::GetLastError();
}

CString SystemErrorText(unsigned code) {
    char text[512] = "";
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, code, 0, text, sizeof text, nullptr);
    while (length > 0 &&
           (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
        --length;
    if (length == 0) {
        CString unknown;
        unknown.Format("error %d", static_cast<int>(code));
        return unknown;
    }
    return CString(text, length);
}

} // namespace platform
