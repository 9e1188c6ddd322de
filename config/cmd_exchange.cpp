// `export` and `import`: the settings as a registry file, for other users and machines.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "platform/console.h"
#include "setup/exchange.h"

namespace config {

int RunExport(const CommandLine& line) {
    CString text;
    setup::ExportResult result = line.operand.IsEmpty()
                                     ? setup::ExportAsText(line.app, &text)
                                     : setup::ExportToFile(line.app, line.operand);
    if (result.status != setup::ExportStatus::kDone) {
        Complain(line.name, setup::ExportFailureText(result, line.operand));
        return kExitFailed;
    }
    if (line.operand.IsEmpty())
        platform::WriteStandardOutput(text);
    else
        Say(setup::ExportDoneText(line.app, line.operand));
    return kExitDone;
}

int RunImport(const CommandLine& line) {
    setup::ImportResult result = setup::ImportFromFile(line.app, line.operand);
    if (result.status != setup::ImportStatus::kDone) {
        Complain(line.name, setup::ImportFailureText(result, line.app, line.operand));
        return kExitFailed;
    }
    Say(setup::ImportReportText(result, line.app, line.operand));
    return kExitDone;
}

} // namespace config
