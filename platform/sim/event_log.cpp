// The Application event log on the simulated desktop: reports land in the session's list, with
// the source's name, and registering or reporting can be made to fail
// (platform::sim::Op::kEventRegister, kEventReport).
#include "platform/event_log.h"
#include "platform/sim/desktop.h"
#include "platform/text_conversion.h"

namespace platform {
namespace {

struct OpenSource {
    std::string name;
};

} // namespace

bool EventSource::Open(const char* sourceName) {
    Close();
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kEventRegister))
        return false;
    m_handle = new OpenSource{sourceName};
    ++platform::sim::TheSession().openEventSources;
    return true;
}

bool EventSource::Report(EventLevel level, std::uint32_t eventId, const CString* strings,
                         std::size_t count) {
    if (!m_handle || count > kMaxStrings)
        return false;
    platform::sim::LoggedEvent event{static_cast<OpenSource*>(m_handle)->name, level, eventId, {}};
    for (std::size_t i = 0; i < count; ++i) {
        if (AnsiToWide(strings[i], nullptr, 0) < 0)
            return false;
        event.strings.emplace_back(strings[i].GetString(),
                                   static_cast<std::size_t>(strings[i].GetLength()));
    }
    if (platform::sim::TheFaults().Fails(platform::sim::Op::kEventReport))
        return false;
    platform::sim::TheSession().events.push_back(std::move(event));
    return true;
}

void EventSource::Close() {
    if (!m_handle)
        return;
    delete static_cast<OpenSource*>(m_handle);
    m_handle = nullptr;
    --platform::sim::TheSession().openEventSources;
}

} // namespace platform
