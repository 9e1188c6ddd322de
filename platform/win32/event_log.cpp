// The Application event log on Win32. The strings are widened and reported with ReportEventW, so
// that a path in any code page reaches the log as the user sees it.
#include "platform/win32/win32_api.h"

#include "platform/event_log.h"
#include "platform/text_conversion.h"
#include "platform/win32/scoped.h"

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

// One string as UTF-16, zero-terminated; false when it has no such form or no room.
bool Widen(const CString& text, Buffer<char16_t>* units) {
    int size = AnsiToWide(text, nullptr, 0);
    if (size < 0 || !units->Resize(static_cast<std::size_t>(size) + 1))
        return false;
    AnsiToWide(text, units->Get(), size);
    return true;
}

const wchar_t* UnitsOf(const Buffer<char16_t>& units) {
    return reinterpret_cast<const wchar_t*>(units.Get());
}

} // namespace

bool EventSource::Open(const char* sourceName) {
    Close();
    CString name(sourceName);
    Buffer<char16_t> wideName;
    if (!Widen(name, &wideName))
        return false;
    m_handle = ::RegisterEventSourceW(nullptr, UnitsOf(wideName));
    return m_handle != nullptr;
}

bool EventSource::Report(EventLevel level, std::uint32_t eventId, const CString* strings,
                         std::size_t count) {
    if (!m_handle || count > kMaxStrings)
        return false;
    Buffer<char16_t> wide[kMaxStrings];
    const wchar_t* pointers[kMaxStrings] = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (!Widen(strings[i], &wide[i]))
            return false;
        pointers[i] = UnitsOf(wide[i]);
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
