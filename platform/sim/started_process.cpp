// The started program's process on the simulated desktop: the newest process the simulated shell
// started from that path; it ends when the test made its program end (Shell::programEnds).
#include "platform/sim/desktop.h"
#include "platform/started_process.h"

namespace platform {

bool StartedProcess::Find(const char* fullPath) {
    Close();
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kProcessFind))
        return false;
    const auto& processes = platform::sim::TheShell().processes;
    std::string key = platform::sim::Lower(fullPath);
    platform::sim::Millis now = platform::sim::TheClock().Now();
    for (std::size_t i = processes.size(); i-- > 0;) {
        if (processes[i].path == key && processes[i].ended > now) {
            m_handle = reinterpret_cast<void*>(i + 1); // the index, never zero
            return true;
        }
    }
    return false;
}

bool StartedProcess::HasEnded(std::uint32_t* exitCode) const {
    if (!m_handle || platform::sim::TheFaults().Fails(platform::sim::Op::kProcessEnd))
        return false;
    const auto& process =
        platform::sim::TheShell().processes[reinterpret_cast<std::size_t>(m_handle) - 1];
    if (platform::sim::TheClock().Now() < process.ended)
        return false;
    *exitCode = process.exitCode;
    return true;
}

void StartedProcess::Close() {
    m_handle = nullptr;
}

} // namespace platform
