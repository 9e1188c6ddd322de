// The elevated step's host for the Wine tests: a program that does what KelvaraSettings.exe
// does when started with the step's switch, and nothing else (exit code 64 without it).
#include "platform/win32/win32_api.h"

#include "placement_step/placement_step.h"
#include "placement_step/step_command_line.h"

int main() {
    const char* argument = placement_step::StepArgument(::GetCommandLineA());
    return argument ? placement_step::RunStep(argument) : 64;
}
