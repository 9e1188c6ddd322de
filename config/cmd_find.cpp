// `find`: the Pro Tools programs this machine has, numbered; `find --use N` stores entry N as
// `set exe` would.
#include "config/commands.h"
#include "config/config_resource.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "model/number_text.h"
#include "setup/find_pro_tools.h"

namespace config {

int RunFind(const CommandLine& line) {
    FoundPrograms found;
    setup::FindProTools(&found);
    if (!line.useGiven) {
        if (found.Count() == 0) {
            Say(Text(IDS_FIND_NONE));
            return kExitDone;
        }
        CString text = Text(IDS_FIND_HEADING);
        for (int i = 0; i < found.Count(); ++i)
            text += CString("\n") +
                    Text(IDS_FIND_ENTRY, {SignedText(i + 1), setup::FoundProgramText(found.At(i))});
        text += CString("\n") + Text(IDS_FIND_STORE_ONE);
        Say(text);
        return kExitDone;
    }
    std::uint32_t number = 0;
    if (!ParseUnsigned(line.use, &number) || number == 0 ||
        number > static_cast<std::uint32_t>(found.Count())) {
        CString range = found.Count() == 0   ? Text(IDS_FIND_RANGE_NONE)
                        : found.Count() == 1 ? Text(IDS_FIND_RANGE_ONE)
                                             : Text(IDS_FIND_RANGE, {SignedText(found.Count())});
        Complain(line.name, Text(IDS_FIND_NOT_AN_ENTRY, {line.use, range}));
        ShowCommandUsage(Text(IDS_USAGE_FIND));
        return kExitUsage;
    }
    return StoreProgram(line, found.At(static_cast<int>(number) - 1).path);
}

} // namespace config
