// The command line's words in the ANSI code page: what both backends share once each has given
// the words in UTF-16.
#include "platform/command_words.h"

#include <cstddef>

namespace platform {

bool ExactCommandWords(std::vector<CString>* words, RefusedWord* refused) {
    words->clear();
    int count = 0;
    const char16_t* const* wide = WideCommandWords(&count);
    for (int i = 0; i < count; ++i) {
        std::size_t length = 0;
        while (wide[i][length] != 0)
            ++length;
        CString text;
        if (WideToAnsi(wide[i], length, &text)) {
            words->push_back(text);
            continue;
        }
        refused->index = i;
        bool exact = false;
        refused->marked = AnsiMarked(wide[i], length, &exact);
        FindUnholdable(wide[i], length, &refused->found);
        return false;
    }
    return true;
}

} // namespace platform
