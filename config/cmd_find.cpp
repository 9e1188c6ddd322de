// `find`: the Pro Tools programs this machine has, numbered; `find --use N` stores entry N as
// `set exe` would.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "model/number_text.h"
#include "setup/find_pro_tools.h"

namespace config {
namespace {

constexpr const char kFindUsage[] =
    "find [--use N] [--app NAME]\n"
    "  list the Pro Tools programs found on this machine; --use N stores entry N as\n"
    "  set exe would\n";

constexpr const char kNoneFound[] =
    "No Pro Tools found on this machine (App Paths, uninstall entries, and the Avid and "
    "Digidesign folders under Program Files).\nGive its path with: KelvaraConfig set exe PATH";

} // namespace

int RunFind(const CommandLine& line) {
    FoundPrograms found;
    setup::FindProTools(&found);
    if (!line.useGiven) {
        if (found.Count() == 0) {
            Say(kNoneFound);
            return kExitDone;
        }
        CString text("Pro Tools found on this machine:");
        for (int i = 0; i < found.Count(); ++i)
            text +=
                CString("\n  ") + SignedText(i + 1) + ". " + setup::FoundProgramText(found.At(i));
        text += "\nStore one with: KelvaraConfig find --use N";
        Say(text);
        return kExitDone;
    }
    std::uint32_t number = 0;
    if (!ParseUnsigned(line.use, &number) || number == 0 ||
        number > static_cast<std::uint32_t>(found.Count())) {
        CString range = found.Count() == 0 ? CString("none was found, so there is no entry to use")
                        : found.Count() == 1 ? CString("the one entry found is 1")
                                             : CString("give 1 to ") + SignedText(found.Count());
        Complain(line.name,
                 CString("--use \"") + line.use + "\" is not an entry of the list: " + range);
        ShowCommandUsage(kFindUsage);
        return kExitUsage;
    }
    return StoreProgram(line, found.At(static_cast<int>(number) - 1).path);
}

} // namespace config
