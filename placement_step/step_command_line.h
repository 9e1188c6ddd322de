// Recognising the step on the program's command line: `KelvaraSettings.exe --write-placement
// <record>`. The command line is the one the system hands the program (GetCommandLine), with
// the program's path first, quoted or not.
#pragma once

namespace placement_step {

// The text after the switch (for RunStep) when the first argument is the switch; null when it
// is not, so the program runs as usual.
const char* StepArgument(const char* commandLine);

} // namespace placement_step
