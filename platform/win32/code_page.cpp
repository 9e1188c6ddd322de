// The process's ANSI code page, as Windows reports it.
#include "platform/win32/win32_api.h"

#include "platform/code_page.h"

namespace platform {

unsigned AnsiCodePage() {
    return ::GetACP();
}

bool IsLeadByte(unsigned char byte) {
    return ::IsDBCSLeadByte(byte) != FALSE;
}

} // namespace platform
