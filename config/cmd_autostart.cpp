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
#include "platform/mbstring.h"
#include "platform/system_error.h"
#include "settings/autostart.h"
#include "setup/app_settings.h"

namespace config {
namespace {

constexpr const char kAutostartUsage[] =
    "set autostart on|off [--app NAME]\n"
    "  start the launcher beside KelvaraConfig.exe (Kelvara.exe, or NAME.exe) when this user "
    "signs in\n";

CString RunValuePath(const CString& app) {
    return CString("HKEY_CURRENT_USER\\") + settings::kRunKey + " value \"" + app + "\"";
}

// "KelvaraConfig set autostart off", with the --app that names this launcher.
CString AutostartCommandWords(const char* operand, const CString& app) {
    CString words = CString("\"KelvaraConfig set autostart ") + operand;
    if (!EqualsIgnoreCase(app, setup::kDefaultApp))
        words += CString(" --app ") + app;
    return words + "\"";
}

// What a value that does not start the launcher held, once it is replaced or removed.
CString WhatItHeld(const settings::RunValue& value) {
    switch (value.start) {
    case settings::RunStart::kMissing:
        return CString("named ") + value.program + ", which is not there";
    case settings::RunStart::kEmpty:
        return "held no program";
    case settings::RunStart::kNotText:
        return "was not a REG_SZ string";
    case settings::RunStart::kOther:
    case settings::RunStart::kLauncher:
        break;
    }
    return CString("started ") + value.program;
}

} // namespace

CString PerUserRunNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.perUser;
    if (!value.present || value.start == settings::RunStart::kLauncher)
        return CString();
    CString where = CString("This user's sign-in start (") + RunValuePath(app) + ")";
    CString off = AutostartCommandWords("off", app) + " removes it.";
    switch (value.start) {
    case settings::RunStart::kMissing:
        return where + " names " + value.program + ", which is not there, so it starts nothing; " +
               off;
    case settings::RunStart::kEmpty:
        return where + " holds no program, so it starts nothing; " + off;
    case settings::RunStart::kNotText:
        return where + " is not a REG_SZ string, so KelvaraConfig cannot tell what it starts; " +
               off;
    case settings::RunStart::kOther:
    case settings::RunStart::kLauncher:
        break;
    }
    return where + " starts " + value.program + ", not the launcher beside KelvaraConfig.exe (" +
           autostart.launcher + "); " + AutostartCommandWords("on", app) +
           " points it at that launcher, " + off;
}

CString MachineRunNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.allUsers;
    if (!value.present || value.start == settings::RunStart::kLauncher)
        return CString();
    CString where = CString("The machine's sign-in start for every user (HKEY_LOCAL_MACHINE\\") +
                    settings::kRunKey + " value \"" + app + "\"" +
                    (autostart.allUsersIn32BitView ? ", 32-bit view" : "") + ")";
    CString admin = CString("only an administrator can remove it: by uninstalling the package "
                            "that wrote it, or with reg delete \"HKLM\\") +
                    settings::kRunKey + "\" /v \"" + app + "\" /f" +
                    (autostart.allUsersIn32BitView ? " /reg:32" : "") + ".";
    switch (value.start) {
    case settings::RunStart::kMissing:
        return where + " names " + value.program + ", which is not there, so it starts nothing; " +
               admin;
    case settings::RunStart::kEmpty:
        return where + " holds no program, so it starts nothing; " + admin;
    case settings::RunStart::kNotText:
        return where + " is not a REG_SZ string, so KelvaraConfig cannot tell what it starts; " +
               admin;
    case settings::RunStart::kOther:
    case settings::RunStart::kLauncher:
        break;
    }
    return where + " starts " + value.program + ", not the launcher beside KelvaraConfig.exe (" +
           autostart.launcher + "); only an administrator can change it.";
}

int RunSetAutostart(const CommandLine& line) {
    bool on = line.operand == CString("on");
    if (!on && line.operand != CString("off")) {
        Complain(line.name, CString("\"") + line.operand + "\" is neither on nor off");
        ShowCommandUsage(kAutostartUsage);
        return kExitUsage;
    }
    settings::Autostart before = settings::ReadAutostart(line.app);
    const bool replacing =
        before.perUser.present && before.perUser.start != settings::RunStart::kLauncher;
    if (!on) {
        if (!settings::DisablePerUserAutostart(line.app)) {
            Complain(line.name, CString("cannot remove ") + RunValuePath(line.app) + ": " +
                                    platform::SystemErrorText(platform::LastErrorCode()));
            return kExitFailed;
        }
        CString said = replacing ? CString("Autostart is off for this user: removed ") +
                                       RunValuePath(line.app) + ", which " +
                                       WhatItHeld(before.perUser) + "."
                                 : CString("Autostart is off for this user: ") + line.app +
                                       " no longer starts when you sign in.";
        CString machine = MachineRunNote(before, line.app);
        if (!machine.IsEmpty())
            said += CString("\nNote: ") + machine;
        else if (before.allUsers.present)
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
    CString said = CString("Autostart is on for this user: ") + launcher +
                   " starts when you sign in (" + RunValuePath(line.app) + ").";
    if (replacing)
        said += CString("\nThe value replaced ") + WhatItHeld(before.perUser) + ".";
    CString machine = MachineRunNote(before, line.app);
    if (!machine.IsEmpty())
        said += CString("\nNote: ") + machine;
    Say(said);
    return kExitDone;
}

} // namespace config
