// Reports to the Windows Application event log under a source name: what an administrator reads
// in Event Viewer or collects from many machines. A report is a record only: it never shows a
// message, and a source that cannot be registered or a report that fails changes nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"

namespace platform {

enum class EventLevel { kError, kWarning, kInformation };

class EventSource {
public:
    // The most insertion strings one report carries.
    static constexpr std::size_t kMaxStrings = 8;

    EventSource() = default;
    ~EventSource() { Close(); }
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    // Registers the source on this machine's Application log. Windows accepts a name nobody
    // registered: its events are kept, and shown without their sentences.
    bool Open(const char* sourceName);
    // One event: its level, its number (the message table's id) and its insertion strings, in
    // the ANSI code page. False when the source is not open, when there are more than
    // kMaxStrings strings or one is no valid text, or when the log refused it.
    bool Report(EventLevel level, std::uint32_t eventId, const CString* strings,
                std::size_t count);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
};

} // namespace platform
