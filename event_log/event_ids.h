// The events Kelvara reports to the Application log: one number per kind of outcome, never
// reused or renumbered once released, since administrators filter and alert on them. The
// thousands give the level. res/kelvara_events.mc holds the sentence of each, with its insertion
// strings %1, %2, ... in the order listed here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cstring.h"
#include "platform/event_log.h"

enum class RunEvent : std::uint32_t {
    // Errors: the start failed, or cannot do what the user set up.
    kShellRefused = 1001,       // path, code, the system's message
    kProToolsEndedEarly = 1002, // path, exit code, seconds after the start
    kSettingsUnreadable = 1003, // key, the values that could not be read
    kNoWindow = 1004,           // (none): Kelvara could not make its window
    // Warnings: the start went on, with less than was asked for.
    kPlacementNotApplied = 2001, // why, placement file, system code
    kSettingUnusable = 2002,     // value, key, the default used
    kPolicyIgnored = 2003,       // value, policy key
    kPlacementAdapted = 2004,    // the desktop captured on, today's, where Pro Tools went
    // Information: how the run ended, one per run; a run that ends with error 1001 or 1004
    // has that error as its outcome instead.
    kHandedOver = 3001,             // path, seconds until its window, placement
    kCountdownEnded = 3002,         // path, seconds counted, placement
    kProToolsAlreadyRunning = 3003, // executable
    kClosedByUser = 3004,           // path, seconds after the start
    kPromptUnanswered = 3005,       // path last looked for
    kAnotherLauncher = 3006,        // (none)
};

struct RunEventInfo {
    RunEvent event;
    platform::EventLevel level;
    std::uint16_t strings;  // how many insertion strings its sentence uses
    std::uint16_t nameText; // its name, for KelvaraConfig: an entry of event_log/event_texts.rc
};

// Every event, in the order of their numbers.
extern const RunEventInfo kRunEvents[];
extern const std::size_t kRunEventCount;

// The event's entry; null for a number that is not Kelvara's.
const RunEventInfo* FindRunEvent(std::uint32_t id);

// The event's name, from the string table.
CString RunEventName(const RunEventInfo& info);

// The information event that tells a run's end, by the launch log's exit reason (kExit... of
// launch_log/log_text.h); false for a reason whose error event is the outcome (the shell's
// refusal) or that Kelvara does not write.
bool OutcomeEvent(const char* exitReason, RunEvent* event);
