// The command line's words on Win32, from the UTF-16 command line the system keeps: the ANSI one
// (and the C runtime's __argv split from it) already has Windows' look-alikes in place of what
// the code page cannot hold.
#include "platform/win32/win32_api.h"

#include <shellapi.h>

#include "platform/command_words.h"
#include "platform/win32/scoped.h"

namespace platform {
namespace {

// The words as CommandLineToArgvW split them, given back when the process ends.
struct SplitLine {
    SplitLine() {
        LPWSTR* split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
        memory.Reset(split);
        words = split;
        if (!split)
            count = 0;
    }

    win32::ScopedLocal memory;
    LPWSTR* words = nullptr;
    int count = 0; // the program's own name included
};

// Split as the program starts, at namespace scope: a local static would be made on first use
// behind a thread-safe guard, and the guard's failure path brings the C++ run time's exception
// machinery (about 95 KB) into programs that otherwise carry none.
const SplitLine g_line;

} // namespace

const char16_t* const* WideCommandWords(int* count) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");
    const SplitLine& line = g_line;
    static const char16_t* const kNone[] = {nullptr};
    if (line.count <= 1) {
        *count = 0;
        return kNone;
    }
    *count = line.count - 1;
    return reinterpret_cast<const char16_t* const*>(line.words + 1);
}

} // namespace platform
