// The simulated desktop's error codes: what the simulated registry and files last refused.
#include "platform/system_error.h"

#include "platform/sim/desktop.h"

namespace platform {

unsigned LastErrorCode() {
    return platform::sim::TheSession().lastError;
}

CString SystemErrorText(unsigned code) {
    switch (code) {
    case 2:
        return "The system cannot find the file specified.";
    case 5:
        return "Access is denied.";
    case 32:
        return "The process cannot access the file because it is being used by another process.";
    case 30:
        return "The system cannot read from the specified device.";
    default:
        break;
    }
    CString unknown;
    unknown.Format("error %d", static_cast<int>(code));
    return unknown;
}

} // namespace platform
