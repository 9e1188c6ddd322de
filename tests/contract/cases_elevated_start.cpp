// platform/elevated_start.h: starting a program as administrator and waiting for its end.
#include <string>

#include "platform/elevated_start.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

using platform::ElevatedStart;

void ElevatedStartOfMissingProgram(Stage& stage, Check& check) {
    struct {
        std::string program;
        unsigned long error;
    } const rows[] = {
        {stage.Folder() + "missing.exe", 2},                 // file not found
        {stage.Folder() + "no-such-folder\\missing.exe", 3}, // path not found
    };
    for (const auto& row : rows) {
        platform::ElevatedRun run = platform::RunElevatedAndWait(nullptr, row.program.c_str(), "");
        check.Equal(("outcome " + row.program).c_str(), static_cast<int>(run.start),
                    static_cast<int>(ElevatedStart::kFailed));
        check.Equal(("error " + row.program).c_str(), run.error, row.error);
    }
}

void ElevatedStartWaitsForTheExitCode(Stage& stage, Check& check) {
    std::string program = stage.ProgramThatExits();
    for (unsigned long code : {0ul, 7ul, 23ul}) {
        std::string parameters = "--exit " + std::to_string(code);
        platform::ElevatedRun run =
            platform::RunElevatedAndWait(nullptr, program.c_str(), parameters.c_str());
        check.Equal(("outcome " + parameters).c_str(), static_cast<int>(run.start),
                    static_cast<int>(ElevatedStart::kRan));
        check.Equal(("exit code " + parameters).c_str(), run.exitCode, code);
    }
}

} // namespace

const std::vector<Case>& ElevatedStartCases() {
    static const std::vector<Case> kCases = {
        {"elevated_start.h", "ElevatedStartOfMissingProgram", nullptr,
         ElevatedStartOfMissingProgram},
        // Wine has no consent prompt: the program runs at once as the same user.
        {"elevated_start.h", "ElevatedStartWaitsForTheExitCode",
         "no approval is asked: the program runs at once as the same user",
         ElevatedStartWaitsForTheExitCode},
    };
    return kCases;
}

} // namespace contract
