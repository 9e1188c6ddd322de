// The command line's words on the simulated desktop: the session's, in UTF-16 as the test set
// them.
#include "platform/command_words.h"
#include "platform/sim/desktop.h"

namespace platform {

const char16_t* const* WideCommandWords(int* count) {
    static std::vector<const char16_t*> words;
    words.clear();
    for (const std::u16string& word : sim::TheSession().commandWords)
        words.push_back(word.c_str());
    *count = static_cast<int>(words.size());
    words.push_back(nullptr);
    return words.data();
}

} // namespace platform
