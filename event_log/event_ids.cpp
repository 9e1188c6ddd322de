#include "event_log/event_ids.h"

#include <cstring>

#include "event_log/event_texts.h"
#include "launch_log/log_text.h"
#include "platform/string_table.h"

using platform::EventLevel;

const RunEventInfo kRunEvents[] = {
    {RunEvent::kShellRefused, EventLevel::kError, 3, IDS_EVENT_SHELL_REFUSED},
    {RunEvent::kProToolsEndedEarly, EventLevel::kError, 3, IDS_EVENT_ENDED_EARLY},
    {RunEvent::kSettingsUnreadable, EventLevel::kError, 2, IDS_EVENT_SETTINGS_UNREADABLE},
    {RunEvent::kNoWindow, EventLevel::kError, 0, IDS_EVENT_NO_WINDOW},
    {RunEvent::kPlacementNotApplied, EventLevel::kWarning, 3, IDS_EVENT_PLACEMENT_NOT_APPLIED},
    {RunEvent::kSettingUnusable, EventLevel::kWarning, 3, IDS_EVENT_SETTING_UNUSABLE},
    {RunEvent::kPolicyIgnored, EventLevel::kWarning, 2, IDS_EVENT_POLICY_IGNORED},
    {RunEvent::kPlacementAdapted, EventLevel::kWarning, 3, IDS_EVENT_PLACEMENT_ADAPTED},
    {RunEvent::kHandedOver, EventLevel::kInformation, 3, IDS_EVENT_HANDED_OVER},
    {RunEvent::kCountdownEnded, EventLevel::kInformation, 3, IDS_EVENT_COUNTDOWN_ENDED},
    {RunEvent::kProToolsAlreadyRunning, EventLevel::kInformation, 1, IDS_EVENT_ALREADY_RUNNING},
    {RunEvent::kClosedByUser, EventLevel::kInformation, 2, IDS_EVENT_CLOSED_BY_USER},
    {RunEvent::kPromptUnanswered, EventLevel::kInformation, 1, IDS_EVENT_PROMPT_UNANSWERED},
    {RunEvent::kAnotherLauncher, EventLevel::kInformation, 0, IDS_EVENT_ANOTHER_LAUNCHER},
};
const std::size_t kRunEventCount = sizeof kRunEvents / sizeof kRunEvents[0];

const RunEventInfo* FindRunEvent(std::uint32_t id) {
    for (const RunEventInfo& info : kRunEvents) {
        if (static_cast<std::uint32_t>(info.event) == id)
            return &info;
    }
    return nullptr;
}

CString RunEventName(const RunEventInfo& info) {
    return platform::LoadText(info.nameText);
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
