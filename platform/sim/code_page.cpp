// The simulated desktop's ANSI code page: 1252 (single-byte) or 932 (Japanese, double-byte).
#include "platform/code_page.h"
#include "platform/sim/desktop.h"

namespace platform {

unsigned AnsiCodePage() {
    return static_cast<unsigned>(platform::sim::TheSession().codePage);
}

bool IsLeadByte(unsigned char byte) {
    if (platform::sim::TheSession().codePage != 932)
        return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace platform
