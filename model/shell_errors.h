// What the user is told when the shell refuses to start Pro Tools.
#pragma once

#include "platform/cstring.h"

// The message for a shell result of 32 or less: a sentence for the causes the shell names, else
// the number itself.
CString ShellErrorMessage(int code);
