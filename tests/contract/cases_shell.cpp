// platform/shell.h: the shell's "open" of the path the launcher starts, and the numbers the
// launcher reports when it does not start.
#include <string>

#include "platform/shell.h"
#include "tests/contract/cases.h"

namespace contract {
namespace {

// Paths that do not start, and the shell's reason for each.
void OpenThatFails(Stage& stage, Check& check) {
    stage.WriteFile(stage.Folder() + "data.kelvaracontract", "x");
    stage.WriteFile(stage.Folder() + "noextension", "x");
    struct {
        std::string path;
        int result;
    } const rows[] = {
        {stage.Folder() + "missing.exe", 2},                 // file not found
        {stage.Folder() + "no-such-folder\\missing.exe", 2}, // a missing folder: also 2, not 3
        {stage.Folder() + "data.kelvaracontract", 31},       // no program for the type
        {stage.Folder() + "noextension", 31},
        // Wine answers 11 (bad format); Windows' number for an empty path was not measured here.
        {"", 11},
    };
    for (const auto& row : rows) {
        int result = -1;
        bool started = platform::ShellOpen(nullptr, row.path.c_str(), &result);
        std::string what = "'" + row.path + "'";
        check.True(("not started: " + what).c_str(), !started);
        check.Equal(("result: " + what).c_str(), result, row.result);
    }
}

// A program starts: the result is above 32, the exact number is the shell's own (Windows gives 42,
// Wine 33), and the launcher relies only on the bound.
void OpenOfAProgramStartsIt(Stage& stage, Check& check) {
    std::string program = stage.ProgramThatExits();
    int result = -1;
    bool started = platform::ShellOpen(nullptr, program.c_str(), &result);
    check.True("started", started);
    check.True("result above 32", result > 32);
}

} // namespace

const std::vector<Case>& ShellCases() {
    static const std::vector<Case> kCases = {
        {"shell.h", "OpenThatFails", nullptr, OpenThatFails},
        {"shell.h", "OpenOfAProgramStartsIt", "the result is 33 where Windows gives 42",
         OpenOfAProgramStartsIt},
    };
    return kCases;
}

} // namespace contract
