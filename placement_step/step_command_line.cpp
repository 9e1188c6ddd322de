#include "placement_step/step_command_line.h"

#include <cstring>

#include "placement_step/placement_step.h"

namespace placement_step {

bool IsStepCommand(int count, const char* const* words, const char** argument) {
    if (count < 1 || std::strcmp(words[0], kSwitch) != 0)
        return false;
    *argument = count == 2 ? words[1] : nullptr;
    return true;
}

} // namespace placement_step
