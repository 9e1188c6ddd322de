#include "config/commands.h"
#include "config/config_resource.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "platform/code_page.h"
#include "model/number_text.h"
#include "platform/string_table.h"
#include "platform/text_conversion.h"

#include <vector>

namespace config {
namespace {

// The word in the ANSI code page exactly; else false with the sentence that names the character
// it cannot hold.
bool ExactWord(const char16_t* word, CString* text, CString* refusal) {
    std::size_t count = 0;
    while (word[count] != 0)
        ++count;
    if (platform::WideToAnsi(word, count, text))
        return true;
    platform::Unholdable found;
    platform::FindUnholdable(word, count, &found);
    *refusal = platform::FormatText(
        found.loneSurrogate ? IDS_LONE_SURROGATE : IDS_NOT_IN_CODE_PAGE,
        {platform::CodePointText(found.codePoint), UnsignedText(platform::AnsiCodePage())});
    return false;
}

} // namespace

int RunWideCommand(int count, const char16_t* const* words) {
    // Every word is converted before any command runs, so a refusal leaves everything as it was.
    std::vector<CString> texts(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        CString refusal;
        if (!ExactWord(words[i], &texts[static_cast<std::size_t>(i)], &refusal)) {
            Complain(i > 0 ? texts[0].GetString() : "", refusal);
            return kExitFailed;
        }
    }
    std::vector<const char*> pointers;
    for (const CString& text : texts)
        pointers.push_back(text.GetString());
    return RunCommand(count, pointers.data());
}

int RunCommand(int count, const char* const* words) {
    CommandLine line;
    CommandLineFault fault;
    if (!ParseCommandLine(count, words, &line, &fault)) {
        Complain("", fault.complaint);
        PointToHelp(fault.suggestion);
        return kExitUsage;
    }
    switch (line.verb) {
    case Verb::kHelp:
        ShowUsage();
        return kExitDone;
    case Verb::kShow:
        return RunShow(line);
    case Verb::kSetDelay:
        return RunSetDelay(line);
    case Verb::kSetMaximize:
        return RunSetMaximize(line);
    case Verb::kSetExe:
        return RunSetExe(line);
    case Verb::kSetAutostart:
        return RunSetAutostart(line);
    case Verb::kCapture:
        return RunCapture(line);
    case Verb::kPlacementShow:
        return RunPlacementShow(line);
    case Verb::kPlacementCheck:
        return RunPlacementCheck(line);
    case Verb::kPlacementRemove:
        return RunPlacementRemove(line);
    case Verb::kExport:
        return RunExport(line);
    case Verb::kImport:
        return RunImport(line);
    case Verb::kLog:
        return RunLog(line);
    case Verb::kFind:
        return RunFind(line);
    }
    return kExitUsage;
}

} // namespace config
