#include "model/shell_errors.h"

ShellCause ShellCauseOf(int code) {
    // The results the shell names, in ShellCause's order.
    static const unsigned char kNamed[] = {0, 2, 3, 5, 8, 11, 26, 27};
    static_assert(sizeof kNamed == static_cast<unsigned>(ShellCause::kOther),
                  "one result per cause the shell names");
    for (unsigned i = 0; i < sizeof kNamed; ++i) {
        if (code == kNamed[i])
            return static_cast<ShellCause>(i);
    }
    return ShellCause::kOther;
}
