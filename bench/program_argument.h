// The benchmark's baselines take the program to start as their whole command line.
#pragma once

#include <windows.h>

namespace bench {

// Copies the command line's arguments, with one pair of surrounding double quotes removed, into
// out (size bytes, always terminated).
inline void TakeProgram(const char* args, char* out, size_t size) {
    while (*args == ' ' || *args == '\t')
        ++args;
    bool quoted = *args == '"';
    if (quoted)
        ++args;
    size_t n = 0;
    while (args[n] && n + 1 < size && !(quoted && args[n] == '"'))
        ++n;
    CopyMemory(out, args, n);
    out[n] = 0;
}

} // namespace bench
