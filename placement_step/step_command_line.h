// Recognising the step on the program's command line: `KelvaraSettings.exe --write-placement
// <record>`. KelvaraSettings.exe and the Wine tests' step host both decide here, on the words
// the C runtime split the command line into (platform::CommandWords), so the two cannot differ.
#pragma once

namespace placement_step {

// True when the first word is the switch: the program then runs the step and nothing else.
// *argument is the record's word when exactly one follows the switch, else null (RunStep refuses
// it); untouched when false.
bool IsStepCommand(int count, const char* const* words, const char** argument);

} // namespace placement_step
