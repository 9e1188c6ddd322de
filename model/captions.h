// The launcher's caption while Pro Tools comes up.
#pragma once

#include "platform/cstring.h"

// "<title> - <count>", shown on every poll and countdown tick.
CString CountCaption(const char* title, int count);
// "<title> - Waiting to maximize", shown while Pro Tools still shows a dialog of its own.
CString WaitingCaption(const char* title);
