// The elevated step's host for the Wine tests: a program that does what KelvaraSettings.exe
// does when started with the step's switch, decided by the same words, and nothing else (exit
// code 64 without it).
#include "placement_step/placement_step.h"
#include "platform/command_words.h"

int main() {
    int count = 0;
    const char* const* words = platform::CommandWords(&count);
    const char* argument = nullptr;
    return placement_step::IsStepCommand(count, words, &argument)
               ? placement_step::RunStep(argument)
               : 64;
}
