#include "placement_step/step_command_line.h"

#include <cstring>

#include "placement_step/placement_step.h"

namespace placement_step {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

const char* SkipBlanks(const char* text) {
    while (IsBlank(*text))
        ++text;
    return text;
}

// Past the program's path: up to its closing quote, or to the first blank.
const char* SkipProgram(const char* text) {
    text = SkipBlanks(text);
    if (*text == '"') {
        const char* end = std::strchr(text + 1, '"');
        return end ? end + 1 : text + std::strlen(text);
    }
    while (*text && !IsBlank(*text))
        ++text;
    return text;
}

} // namespace

const char* StepArgument(const char* commandLine) {
    if (!commandLine)
        return nullptr;
    const char* first = SkipBlanks(SkipProgram(commandLine));
    std::size_t length = std::strlen(kSwitch);
    if (std::strncmp(first, kSwitch, length) != 0)
        return nullptr;
    const char* after = first + length;
    return *after == '\0' || IsBlank(*after) ? after : nullptr;
}

} // namespace placement_step
