// The command line's words on the simulated desktop: the session's, as the test set them.
#include "platform/command_words.h"
#include "platform/sim/desktop.h"

namespace platform {

const char* const* CommandWords(int* count) {
    static std::vector<const char*> words;
    words.clear();
    for (const std::string& word : sim::TheSession().commandWords)
        words.push_back(word.c_str());
    *count = static_cast<int>(words.size());
    return words.data();
}

} // namespace platform
