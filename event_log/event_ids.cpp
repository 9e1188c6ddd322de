#include "event_log/event_ids.h"

#include <cstring>

#include "launch_log/log_text.h"

using platform::EventLevel;

const RunEventInfo kRunEvents[] = {
    {RunEvent::kShellRefused, EventLevel::kError, 3, "the shell refused the start"},
    {RunEvent::kProToolsEndedEarly, EventLevel::kError, 3, "Pro Tools ended before its window"},
    {RunEvent::kSettingsUnreadable, EventLevel::kError, 2, "settings unreadable"},
    {RunEvent::kNoWindow, EventLevel::kError, 0, "Kelvara could not make its window"},
    {RunEvent::kPlacementNotApplied, EventLevel::kWarning, 3, "placement not applied"},
    {RunEvent::kSettingUnusable, EventLevel::kWarning, 3, "a setting was unusable"},
    {RunEvent::kPolicyIgnored, EventLevel::kWarning, 2, "a policy value was ignored"},
    {RunEvent::kPlacementAdapted, EventLevel::kWarning, 3, "placement adapted to this desktop"},
    {RunEvent::kHandedOver, EventLevel::kInformation, 3, "handed over"},
    {RunEvent::kCountdownEnded, EventLevel::kInformation, 3, "countdown ended"},
    {RunEvent::kProToolsAlreadyRunning, EventLevel::kInformation, 1, "Pro Tools already running"},
    {RunEvent::kClosedByUser, EventLevel::kInformation, 2, "closed by the user"},
    {RunEvent::kPromptUnanswered, EventLevel::kInformation, 1, "prompt left unanswered"},
    {RunEvent::kAnotherLauncher, EventLevel::kInformation, 0, "another Kelvara was running"},
};
const std::size_t kRunEventCount = sizeof kRunEvents / sizeof kRunEvents[0];

const RunEventInfo* FindRunEvent(std::uint32_t id) {
    for (const RunEventInfo& info : kRunEvents) {
        if (static_cast<std::uint32_t>(info.event) == id)
            return &info;
    }
    return nullptr;
}

bool OutcomeEvent(const char* exitReason, RunEvent* event) {
    struct Outcome {
        const char* reason;
        RunEvent event;
    };
    static const Outcome kOutcomes[] = {
        {kExitHandedOver, RunEvent::kHandedOver},
        {kExitCountdownEnded, RunEvent::kCountdownEnded},
        {kExitProToolsRunning, RunEvent::kProToolsAlreadyRunning},
        {kExitAnotherLauncher, RunEvent::kAnotherLauncher},
        {kExitCancelledAtPrompt, RunEvent::kPromptUnanswered},
        {kExitClosedByUser, RunEvent::kClosedByUser},
        {kExitNoWindow, RunEvent::kNoWindow},
    };
    for (const Outcome& outcome : kOutcomes) {
        if (std::strcmp(exitReason, outcome.reason) == 0) {
            *event = outcome.event;
            return true;
        }
    }
    return false;
}
