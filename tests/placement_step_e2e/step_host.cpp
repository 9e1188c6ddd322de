// The elevated step's host for the Wine tests: a program that does what KelvaraSettings.exe
// does when started with the step's switch, decided by the same words, and nothing else (exit
// code 64 without it).
#include <vector>

#include "placement_step/placement_step.h"
#include "platform/command_words.h"

int main() {
    std::vector<CString> texts;
    platform::RefusedWord refused;
    const bool exact = platform::ExactCommandWords(&texts, &refused);
    std::vector<const char*> words;
    for (const CString& text : texts)
        words.push_back(text.GetString());
    const char* argument = nullptr;
    return placement_step::IsStepCommand(static_cast<int>(words.size()), words.data(), &argument)
               ? placement_step::RunStep(exact ? argument : nullptr)
               : 64;
}
