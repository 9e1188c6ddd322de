// The launcher dialog's four timers; at most one runs at a time.
#pragma once

#include "platform/types.h"

enum LauncherTimer : TimerId {
    TIMER_START = 1,     // first moment after the dialog opened: launch or prompt
    TIMER_POLL = 2,      // once a second until the Pro Tools main window exists
    TIMER_COUNTDOWN = 3, // once a second for the stored delay
    TIMER_HANDOVER = 4,  // waits for Pro Tools' dialogs, places its window, closes
};

constexpr UINT kStartInterval = 10;
constexpr UINT kPollInterval = 1000;
constexpr UINT kCountdownInterval = 1000;
constexpr UINT kHandoverInterval = 3000;
