// The process of a program the shell started, found afterwards by its image path, so that its end
// can be noticed. Finding it asks nothing of the start itself.
#pragma once

#include <cstdint>

namespace platform {

class StartedProcess {
public:
    StartedProcess() = default;
    ~StartedProcess() { Close(); }
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    // Takes the newest running process whose executable is fullPath (any letter case); false
    // when there is none.
    bool Find(const char* fullPath);
    // True once the process has ended, with its exit code; never waits.
    bool HasEnded(std::uint32_t* exitCode) const;
    void Close();

private:
    void* m_handle = nullptr;
};

} // namespace platform
