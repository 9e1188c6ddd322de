// The standard streams on the simulated desktop: kept for the test to read.
#include "platform/console.h"
#include "platform/sim/desktop.h"

namespace platform {

void WriteStandardOutput(const CString& text) {
    platform::sim::TheSession().consoleOutput.append(text.GetString(),
                                                     static_cast<std::size_t>(text.GetLength()));
}

void WriteStandardError(const CString& text) {
    platform::sim::TheSession().consoleError.append(text.GetString(),
                                                    static_cast<std::size_t>(text.GetLength()));
}

} // namespace platform
