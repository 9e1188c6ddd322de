// The command line's words on Win32: the runtime has split them before any code of ours runs.
#include "platform/win32/win32_api.h"

#include <cstdlib>

#include "platform/command_words.h"

namespace platform {

const char* const* CommandWords(int* count) {
    *count = __argc > 0 ? __argc - 1 : 0;
    return __argc > 0 ? __argv + 1 : __argv;
}

} // namespace platform
