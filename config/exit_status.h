// KelvaraConfig's exit statuses.
#pragma once

enum ExitStatus : int {
    kExitDone = 0,
    kExitFailed = 1, // the action failed; one line on standard error says what and why
    kExitUsage = 2,  // the command line was wrong; standard error says what, and how to mend it
};
