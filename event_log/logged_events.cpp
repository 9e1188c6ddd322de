#include "event_log/logged_events.h"

#include "launch_log/log_text.h"
#include "launch_log/placement_words.h"
#include "model/number_text.h"

#include <cstdlib>
#include <cstring>

namespace {

bool StartsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The origin word after a setting's name and value in the start line: the value is quoted
// (paths hold no quote) or one word.
CString OriginAfter(const char* details, const char* name) {
    const char* at = std::strstr(details, name);
    if (!at)
        return CString();
    at += std::strlen(name);
    if (*at == '"') {
        at = std::strchr(at + 1, '"');
        if (!at)
            return CString();
        ++at;
    } else {
        while (*at && *at != ' ')
            ++at;
    }
    while (*at == ' ')
        ++at;
    const char* end = at;
    while (*end && *end != ';')
        ++end;
    return CString(at, static_cast<std::size_t>(end - at));
}

} // namespace

void LoggedRunEvents::Add(RunEvent event) {
    if (m_nCount < kMax)
        m_events[m_nCount++] = event;
}

void LoggedRunEvents::TakeStart(const CString& details) {
    static const char* const kSettings[] = {"; folder ", "; executable ", "; delay ",
                                            "; maximize "};
    bool unreadable = false;
    int unusable = 0;
    for (const char* name : kSettings) {
        CString origin = OriginAfter(details, name);
        unreadable = unreadable || origin == CString("unreadable");
        unusable += origin == CString("unusable") ? 1 : 0;
    }
    if (unreadable)
        Add(RunEvent::kSettingsUnreadable);
    for (int i = 0; i < unusable; ++i)
        Add(RunEvent::kSettingUnusable);
}

void LoggedRunEvents::TakeExit(const CString& details) {
    // "<reason>; total <seconds> s"
    const char* end = std::strchr(details, ';');
    RunEvent event;
    if (end && OutcomeEvent(CString(details, static_cast<std::size_t>(end - details.GetString())),
                            &event))
        Add(event);
}

void LoggedRunEvents::Take(const LogLine& line) {
    switch (line.event) {
    case LogEvent::kStart:
        TakeStart(line.details);
        break;
    case LogEvent::kShell: {
        // "\"<path>\" result <code> ...": the shell refused the start at 32 and below.
        const char* result = std::strstr(line.details, "\" result ");
        if (result && std::atoi(result + std::strlen("\" result ")) <= 32)
            Add(RunEvent::kShellRefused);
        break;
    }
    case LogEvent::kProcessEnded:
        Add(RunEvent::kProToolsEndedEarly);
        break;
    case LogEvent::kPlacement:
        if (StartsWith(line.details, "not applied"))
            Add(RunEvent::kPlacementNotApplied);
        else if (std::strstr(line.details, kAdaptedMark))
            Add(RunEvent::kPlacementAdapted);
        break;
    case LogEvent::kExit:
        TakeExit(line.details);
        break;
    default:
        break;
    }
}

CString LoggedRunEvents::Numbers() const {
    CString text;
    for (std::size_t i = 0; i < m_nCount; ++i) {
        text += CString(i ? " " : "") + UnsignedText(static_cast<std::uint32_t>(m_events[i]));
    }
    return text;
}
