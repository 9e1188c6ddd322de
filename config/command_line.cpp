#include "config/command_line.h"

#include <cstring>

#include "config/config_resource.h"
#include "config/near_miss.h"
#include "config/output.h"
#include "model/number_text.h"
#include "settings/settings_names.h"

namespace config {
namespace {

struct VerbForm {
    const char* first;
    const char* second; // null: a one-word command
    Verb verb;
    const char* name;
    int minOperands;
    int maxOperands;
    UINT operand; // the entry that says what its operand is, as a complaint names it; 0: none
    bool path;    // the operand is a path, which may hold spaces
};

const VerbForm kForms[] = {
    {"help", nullptr, Verb::kHelp, "help", 0, 0, 0, false},
    {"show", nullptr, Verb::kShow, "show", 0, 0, 0, false},
    {"set", "delay", Verb::kSetDelay, "set delay", 1, 1, IDS_OPERAND_SECONDS, false},
    {"set", "maximize", Verb::kSetMaximize, "set maximize", 1, 1, IDS_OPERAND_ON_OFF, false},
    {"set", "exe", Verb::kSetExe, "set exe", 1, 1, IDS_OPERAND_PROGRAM_PATH, true},
    {"set", "autostart", Verb::kSetAutostart, "set autostart", 1, 1, IDS_OPERAND_ON_OFF, false},
    {"capture", nullptr, Verb::kCapture, "capture", 0, 0, 0, false},
    {"placement", "show", Verb::kPlacementShow, "placement show", 0, 1, IDS_OPERAND_FILE, true},
    {"placement", "check", Verb::kPlacementCheck, "placement check", 0, 1, IDS_OPERAND_FILE, true},
    {"placement", "remove", Verb::kPlacementRemove, "placement remove", 1, 1,
     IDS_OPERAND_PLACEMENT_NUMBER, false},
    {"export", nullptr, Verb::kExport, "export", 0, 1, IDS_OPERAND_FILE, true},
    {"import", nullptr, Verb::kImport, "import", 1, 1, IDS_OPERAND_FILE, true},
    {"log", nullptr, Verb::kLog, "log", 0, 0, 0, false},
    {"find", nullptr, Verb::kFind, "find", 0, 0, 0, false},
};

// The first words of the commands, each once, for the near misses.
const char* const kCommandWords[] = {"help",   "show",   "set", "capture", "placement",
                                     "export", "import", "log", "find"};
const char* const kOptions[] = {"--help", "--app", "--to", "--runs", "--use"};

constexpr int kMaxWords = 32;

bool Is(const char* word, const char* text) {
    return std::strcmp(word, text) == 0;
}

// A word as it is typed at the prompt: in quotes when it holds a space or nothing.
CString Typed(const char* word) {
    if (*word && !std::strpbrk(word, " \t"))
        return word;
    return CString("\"") + word + "\"";
}

// "KelvaraConfig" and the words, those from first up to (not including) end replaced by
// replacement, already typed as it should be.
CString CommandLineWith(int count, const char* const* words, int first, int end,
                        const CString& replacement) {
    CString text("KelvaraConfig");
    for (int i = 0; i < count; ++i) {
        if (i == first)
            text += CString(" ") + replacement;
        if (i < first || i >= end)
            text += CString(" ") + Typed(words[i]);
    }
    return text;
}

// The second words a command takes: "delay, maximize, exe or autostart". Near misses are among
// them; count is their number.
CString SecondWords(const char* first, const char** words, int* count) {
    *count = 0;
    for (const VerbForm& form : kForms) {
        if (form.second && Is(form.first, first))
            words[(*count)++] = form.second;
    }
    CString text = *count > 0 ? CString(words[0]) : CString();
    for (int i = 1; i < *count; ++i)
        text = Text(i + 1 == *count ? IDS_CHOICE_LAST : IDS_CHOICE_NEXT, {text, words[i]});
    return text;
}

// For a word that is nearly one of words: the command line with it mended, as a suggestion.
CString Mended(int count, const char* const* words, int at, const char* const* choices,
               int choiceCount) {
    const char* meant = NearMiss(words[at], choices, choiceCount);
    if (!meant)
        return CString();
    return Text(IDS_DID_YOU_MEAN, {CommandLineWith(count, words, at, at + 1, meant)});
}

// The option through which a command takes a number: "find 2" means "find --use 2".
const char* NumberOption(Verb verb) {
    return verb == Verb::kFind ? "--use" : verb == Verb::kLog ? "--runs" : nullptr;
}

bool IsDigits(const char* word) {
    return *word && std::strspn(word, "0123456789") == std::strlen(word);
}

bool LooksLikePathPart(const char* word) {
    return std::strpbrk(word, "\\/:") != nullptr;
}

} // namespace

bool ParseCommandLine(int count, const char* const* words, CommandLine* line,
                      CommandLineFault* fault) {
    int plainAt[kMaxWords] = {}; // where each plain word is among words
    int plainCount = 0;
    bool appGiven = false;
    bool targetGiven = false;
    bool runsGiven = false;
    bool useGiven = false;
    for (int i = 0; i < count; ++i) {
        const char* word = words[i];
        if (Is(word, "--help") || Is(word, "/?")) {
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
                fault->complaint = Text(IDS_OPTION_TWICE, {word});
                return false;
            }
            if (i + 1 >= count) {
                fault->complaint = Text(IDS_OPTION_NEEDS_VALUE, {word});
                return false;
            }
            given = true;
            value = words[++i];
            continue;
        }
        if (word[0] == '-' && word[1] == '-') {
            fault->complaint = Text(IDS_UNKNOWN_OPTION, {word});
            fault->suggestion =
                Mended(count, words, i, kOptions, sizeof kOptions / sizeof *kOptions);
            return false;
        }
        if (plainCount == kMaxWords) {
            fault->complaint = Text(IDS_TOO_MANY_WORDS, {SignedText(kMaxWords)});
            return false;
        }
        plainAt[plainCount++] = i;
    }
    if (plainCount == 0) {
        fault->complaint = Text(IDS_NO_COMMAND);
        return false;
    }
    const char* plain0 = words[plainAt[0]];
    for (const VerbForm& form : kForms) {
        if (!Is(plain0, form.first))
            continue;
        int used = 1;
        if (form.second) {
            if (plainCount < 2 || !Is(words[plainAt[1]], form.second))
                continue;
            used = 2;
        }
        int operands = plainCount - used;
        // The delay's operand is named with its range.
        CString operand =
            form.operand ? Text(form.operand, {SignedText(settings::kMaxDelay)}) : CString();
        if (operands < form.minOperands) {
            fault->complaint = Text(IDS_NEEDS_OPERAND, {form.name, operand});
            return false;
        }
        if (operands > form.maxOperands) {
            const char* extra = words[plainAt[used + form.maxOperands]];
            bool splitPath = false;
            for (int i = used; i < plainCount && form.path; ++i)
                splitPath = splitPath || LooksLikePathPart(words[plainAt[i]]);
            if (!form.operand) {
                fault->complaint = Text(IDS_NOTHING_MORE, {form.name, extra});
                const char* option = NumberOption(form.verb);
                if (option && operands == 1 && IsDigits(extra))
                    fault->suggestion =
                        Text(IDS_DID_YOU_MEAN,
                             {CommandLineWith(count, words, plainAt[used], plainAt[used] + 1,
                                              CString(option) + " " + extra)});
            } else if (!splitPath) {
                fault->complaint = Text(IDS_ONE_OPERAND_ONLY, {form.name, operand, extra});
            } else {
                // The words of one path that the spaces in it split apart: in quotes, one word.
                CString path(words[plainAt[used]]);
                for (int i = used + 1; i < plainCount; ++i)
                    path += CString(" ") + words[plainAt[i]];
                fault->complaint = Text(IDS_ONE_PATH, {form.name, SignedText(operands)});
                // The words between the path's parts (an --app among them) come after it.
                CString mended("KelvaraConfig");
                for (int i = 0; i < count; ++i) {
                    bool inPath = false;
                    for (int j = used; j < plainCount; ++j)
                        inPath = inPath || plainAt[j] == i;
                    if (i == plainAt[used])
                        mended += CString(" \"") + path + "\"";
                    else if (!inPath)
                        mended += CString(" ") + Typed(words[i]);
                }
                fault->suggestion = Text(IDS_PATH_IN_QUOTES, {mended});
            }
            return false;
        }
        if (targetGiven && form.verb != Verb::kCapture) {
            fault->complaint = Text(IDS_OPTION_BELONGS, {"--to", "capture", form.name});
            return false;
        }
        if (runsGiven && form.verb != Verb::kLog) {
            fault->complaint = Text(IDS_OPTION_BELONGS, {"--runs", "log", form.name});
            return false;
        }
        if (useGiven && form.verb != Verb::kFind) {
            fault->complaint = Text(IDS_OPTION_BELONGS, {"--use", "find", form.name});
            return false;
        }
        CString appFault = setup::AppNameFault(line->app);
        if (!appFault.IsEmpty()) {
            fault->complaint =
                Text(IDS_OPTION_VALUE_FAULT, {setup::kAppOption, line->app, appFault});
            return false;
        }
        line->verb = form.verb;
        line->name = form.name;
        line->runsGiven = runsGiven;
        line->useGiven = useGiven;
        if (operands)
            line->operand = words[plainAt[used]];
        return true;
    }
    const char* seconds[sizeof kForms / sizeof *kForms];
    int secondCount = 0;
    CString taken = SecondWords(plain0, seconds, &secondCount);
    if (secondCount > 0) {
        if (plainCount < 2) {
            fault->complaint = Text(IDS_NEEDS_SECOND_WORD, {plain0, taken});
            return false;
        }
        fault->complaint = Text(IDS_SECOND_WORD_NOT, {plain0, taken, words[plainAt[1]]});
        fault->suggestion = Mended(count, words, plainAt[1], seconds, secondCount);
        return false;
    }
    fault->complaint = Text(IDS_UNKNOWN_COMMAND, {plain0});
    fault->suggestion = Mended(count, words, plainAt[0], kCommandWords,
                               sizeof kCommandWords / sizeof *kCommandWords);
    return false;
}

} // namespace config
