// `set autostart on|off`: this user's start of the launcher at sign-in, through the Run key.
//
// The launcher started is the one beside KelvaraConfig.exe, named as --app names it: both are
// installed together (by the package or from the zip), and the settings KelvaraConfig changes
// are that launcher's. A launcher elsewhere would be a copy whose settings KelvaraConfig does not
// know of, so it is never searched for.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "platform/file_info.h"
#include "platform/system_error.h"
#include "settings/autostart.h"

namespace config {
namespace {

constexpr const char kAutostartUsage[] =
    "set autostart on|off [--app NAME]\n"
    "  start the launcher beside KelvaraConfig.exe (Kelvara.exe, or NAME.exe) when this user "
    "signs in\n";

CString RunValuePath(const CString& app) {
    return CString("HKEY_CURRENT_USER\\") + settings::kRunKey + " value \"" + app + "\"";
}

} // namespace

int RunSetAutostart(const CommandLine& line) {
    bool on = line.operand == CString("on");
    if (!on && line.operand != CString("off")) {
        Complain(line.name, CString("\"") + line.operand + "\" is neither on nor off");
        ShowCommandUsage(kAutostartUsage);
        return kExitUsage;
    }
    if (!on) {
        if (!settings::DisablePerUserAutostart(line.app)) {
            Complain(line.name, CString("cannot remove ") + RunValuePath(line.app) + ": " +
                                    platform::SystemErrorText(platform::LastErrorCode()));
            return kExitFailed;
        }
        CString said = CString("Autostart is off for this user: ") + line.app +
                       " no longer starts when you sign in.";
        if (settings::ReadAutostart(line.app).allUsers)
            said += CString("\nNote: the machine still starts ") + line.app +
                    " for every user (HKEY_LOCAL_MACHINE\\" + settings::kRunKey +
                    "); only an administrator can change that.";
        Say(said);
        return kExitDone;
    }
    CString launcher = settings::LauncherBesideThisProgram(line.app);
    if (platform::KindOf(launcher) != platform::PathKind::kFile) {
        Complain(line.name, launcher + " does not exist: the launcher must stand beside "
                                       "KelvaraConfig.exe (give its name with --app when it "
                                       "was renamed); nothing was changed");
        return kExitFailed;
    }
    if (!settings::EnablePerUserAutostart(line.app, launcher)) {
        Complain(line.name, CString("cannot write ") + RunValuePath(line.app) + ": " +
                                platform::SystemErrorText(platform::LastErrorCode()));
        return kExitFailed;
    }
    Say(CString("Autostart is on for this user: ") + launcher + " starts when you sign in (" +
        RunValuePath(line.app) + ").");
    return kExitDone;
}

} // namespace config
