// The Application event log on Win32. The strings are widened and reported with ReportEventW, so
// that a path in any code page reaches the log as the user sees it.
#include "platform/win32/win32_api.h"

#include "platform/event_log.h"
#include "platform/text_conversion.h"

#include <cstdlib>

namespace platform {
namespace {

WORD EventType(EventLevel level) {
    switch (level) {
    case EventLevel::kError:
        return EVENTLOG_ERROR_TYPE;
    case EventLevel::kWarning:
        return EVENTLOG_WARNING_TYPE;
    case EventLevel::kInformation:
        break;
    }
    return EVENTLOG_INFORMATION_TYPE;
}

// One insertion string as UTF-16, zero-terminated, in memory of its own.
class WideString {
public:
    WideString() = default;
    ~WideString() { std::free(m_units); }
    WideString(const WideString&) = delete;
    WideString& operator=(const WideString&) = delete;

    bool Assign(const CString& text) {
        int size = AnsiToWide(text, nullptr, 0);
        if (size < 0)
            return false;
        m_units = static_cast<char16_t*>(std::malloc((static_cast<std::size_t>(size) + 1) *
                                                     sizeof(char16_t)));
        if (!m_units)
            return false;
        AnsiToWide(text, m_units, size);
        m_units[size] = 0;
        return true;
    }
    const wchar_t* Units() const { return reinterpret_cast<const wchar_t*>(m_units); }

private:
    char16_t* m_units = nullptr;
};

} // namespace

bool EventSource::Open(const char* sourceName) {
    Close();
    CString name(sourceName);
    WideString wideName;
    if (!wideName.Assign(name))
        return false;
    m_handle = ::RegisterEventSourceW(nullptr, wideName.Units());
    return m_handle != nullptr;
}

bool EventSource::Report(EventLevel level, std::uint32_t eventId, const CString* strings,
                         std::size_t count) {
    if (!m_handle || count > kMaxStrings)
        return false;
    WideString wide[kMaxStrings];
    const wchar_t* pointers[kMaxStrings] = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (!wide[i].Assign(strings[i]))
            return false;
        pointers[i] = wide[i].Units();
    }
    return ::ReportEventW(static_cast<HANDLE>(m_handle), EventType(level), 0, eventId, nullptr,
                          static_cast<WORD>(count), 0, count ? pointers : nullptr,
                          nullptr) != FALSE;
}

void EventSource::Close() {
    if (m_handle)
        ::DeregisterEventSource(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
}

} // namespace platform
