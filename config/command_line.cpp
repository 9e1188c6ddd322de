#include "config/command_line.h"

#include <cstring>

namespace config {
namespace {

struct VerbForm {
    const char* first;
    const char* second; // null: a one-word command
    Verb verb;
    const char* name;
    int minOperands;
    int maxOperands;
};

const VerbForm kForms[] = {
    {"help", nullptr, Verb::kHelp, "help", 0, 0},
    {"show", nullptr, Verb::kShow, "show", 0, 0},
    {"set", "delay", Verb::kSetDelay, "set delay", 1, 1},
    {"set", "maximize", Verb::kSetMaximize, "set maximize", 1, 1},
    {"set", "exe", Verb::kSetExe, "set exe", 1, 1},
    {"set", "autostart", Verb::kSetAutostart, "set autostart", 1, 1},
    {"capture", nullptr, Verb::kCapture, "capture", 0, 0},
    {"placement", "show", Verb::kPlacementShow, "placement show", 0, 1},
    {"placement", "check", Verb::kPlacementCheck, "placement check", 0, 1},
    {"export", nullptr, Verb::kExport, "export", 0, 1},
    {"import", nullptr, Verb::kImport, "import", 1, 1},
    {"log", nullptr, Verb::kLog, "log", 0, 0},
    {"find", nullptr, Verb::kFind, "find", 0, 0},
};

constexpr int kMaxWords = 4;

bool Is(const char* word, const char* text) {
    return std::strcmp(word, text) == 0;
}

} // namespace

bool ParseCommandLine(int count, const char* const* words, CommandLine* line, CString* problem) {
    const char* plain[kMaxWords] = {};
    int plainCount = 0;
    bool appGiven = false;
    bool targetGiven = false;
    bool runsGiven = false;
    bool useGiven = false;
    for (int i = 0; i < count; ++i) {
        const char* word = words[i];
        if (Is(word, "--help")) {
            line->verb = Verb::kHelp;
            line->name = "help";
            return true;
        }
        const bool isApp = Is(word, setup::kAppOption);
        const bool isTo = Is(word, "--to");
        const bool isRuns = Is(word, "--runs");
        if (isApp || isTo || isRuns || Is(word, "--use")) {
            bool& given = isApp ? appGiven : isTo ? targetGiven : isRuns ? runsGiven : useGiven;
            CString& value = isApp    ? line->app
                             : isTo   ? line->target
                             : isRuns ? line->runs
                                      : line->use;
            if (given) {
                problem->Format("%s is given twice", word);
                return false;
            }
            if (i + 1 >= count) {
                problem->Format("%s needs a value", word);
                return false;
            }
            given = true;
            value = words[++i];
            continue;
        }
        if (word[0] == '-' && word[1] == '-') {
            problem->Format("unknown option %s", word);
            return false;
        }
        if (plainCount == kMaxWords) {
            *problem = "too many words";
            return false;
        }
        plain[plainCount++] = word;
    }
    if (plainCount == 0) {
        *problem = "no command given";
        return false;
    }
    for (const VerbForm& form : kForms) {
        if (!Is(plain[0], form.first))
            continue;
        int used = 1;
        if (form.second) {
            if (plainCount < 2 || !Is(plain[1], form.second))
                continue;
            used = 2;
        }
        int operands = plainCount - used;
        if (operands < form.minOperands) {
            problem->Format("%s needs %s", form.name,
                            form.verb == Verb::kSetDelay ? "a number of seconds, 0 to 50"
                            : form.verb == Verb::kSetMaximize || form.verb == Verb::kSetAutostart
                                ? "on or off"
                            : form.verb == Verb::kSetExe ? "the path of ProTools.exe"
                                                         : "a file");
            return false;
        }
        if (operands > form.maxOperands) {
            problem->Format("%s takes no more than that: \"%s\" is one word too many", form.name,
                            plain[used + form.maxOperands]);
            return false;
        }
        if (targetGiven && form.verb != Verb::kCapture) {
            problem->Format("--to belongs to capture, not to %s", form.name);
            return false;
        }
        if (runsGiven && form.verb != Verb::kLog) {
            problem->Format("--runs belongs to log, not to %s", form.name);
            return false;
        }
        if (useGiven && form.verb != Verb::kFind) {
            problem->Format("--use belongs to find, not to %s", form.name);
            return false;
        }
        if (const char* fault = setup::AppNameFault(line->app)) {
            problem->Format("--app %s: %s", line->app.GetString(), fault);
            return false;
        }
        line->verb = form.verb;
        line->name = form.name;
        line->runsGiven = runsGiven;
        line->useGiven = useGiven;
        if (operands)
            line->operand = plain[used];
        return true;
    }
    if (Is(plain[0], "set") || Is(plain[0], "placement")) {
        problem->Format("%s what? (%s)", plain[0],
                        Is(plain[0], "set") ? "delay, maximize or exe" : "show or check");
        return false;
    }
    problem->Format("unknown command \"%s\"", plain[0]);
    return false;
}

} // namespace config
