#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"

namespace config {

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
