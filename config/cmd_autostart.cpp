// `set autostart on|off`: this user's start of the launcher at sign-in, through the Run key.
//
// The launcher started is the one beside KelvaraConfig.exe, named as --app names it: both are
// installed together (by the package or from the zip), and the settings KelvaraConfig changes
// are that launcher's. A launcher elsewhere would be a copy whose settings KelvaraConfig does not
// know of, so it is never searched for.
#include "config/commands.h"
#include "config/config_resource.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "platform/file_info.h"
#include "platform/mbstring.h"
#include "platform/system_error.h"
#include "settings/autostart.h"
#include "setup/app_settings.h"

namespace config {
namespace {

CString RunValuePath(const CString& app) {
    return Text(IDS_USER_RUN_VALUE, {settings::kRunKey, app});
}

// KelvaraConfig set autostart off, with the --app that names this launcher.
CString AutostartCommandWords(const char* operand, const CString& app) {
    CString words = CString("KelvaraConfig set autostart ") + operand;
    if (!EqualsIgnoreCase(app, setup::kDefaultApp))
        words += CString(" ") + setup::kAppOption + " " + app;
    return words;
}

// What a value that does not start the launcher held, once it is replaced or removed.
CString WhatItHeld(const settings::RunValue& value) {
    switch (value.start) {
    case settings::RunStart::kMissing:
        return Text(IDS_RUN_HELD_MISSING, {value.program});
    case settings::RunStart::kEmpty:
        return Text(IDS_RUN_HELD_NOTHING);
    case settings::RunStart::kNotText:
        return Text(IDS_RUN_HELD_NOT_TEXT);
    case settings::RunStart::kOther:
    case settings::RunStart::kLauncher:
        break;
    }
    return Text(IDS_RUN_HELD_PROGRAM, {value.program});
}

// A value that starts nothing, in words: where it is and how it goes. Empty for one that starts
// a program.
CString StartsNothingNote(const settings::RunValue& value, const CString& where,
                          const CString& remedy) {
    switch (value.start) {
    case settings::RunStart::kMissing:
        return Text(IDS_RUN_NOTE_MISSING, {where, value.program, remedy});
    case settings::RunStart::kEmpty:
        return Text(IDS_RUN_NOTE_NOTHING, {where, remedy});
    case settings::RunStart::kNotText:
        return Text(IDS_RUN_NOTE_NOT_TEXT, {where, remedy});
    case settings::RunStart::kOther:
    case settings::RunStart::kLauncher:
        break;
    }
    return CString();
}

} // namespace

CString PerUserRunNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.perUser;
    if (!value.present || value.start == settings::RunStart::kLauncher)
        return CString();
    CString where = Text(IDS_USER_RUN_WHERE, {RunValuePath(app)});
    CString off = Text(IDS_RUN_OFF_REMOVES, {AutostartCommandWords("off", app)});
    if (value.start != settings::RunStart::kOther)
        return StartsNothingNote(value, where, off);
    return Text(IDS_USER_RUN_OTHER,
                {where, value.program, autostart.launcher, AutostartCommandWords("on", app), off});
}

CString MachineRunNote(const settings::Autostart& autostart, const CString& app) {
    const settings::RunValue& value = autostart.allUsers;
    if (!value.present || value.start == settings::RunStart::kLauncher)
        return CString();
    CString where =
        Text(autostart.allUsersIn32BitView ? IDS_MACHINE_RUN_WHERE_32 : IDS_MACHINE_RUN_WHERE,
             {settings::kRunKey, app});
    // The command an administrator types, in the words of reg.exe.
    CString command = CString("reg delete \"HKLM\\") + settings::kRunKey + "\" /v \"" + app +
                      "\" /f" + (autostart.allUsersIn32BitView ? " /reg:32" : "");
    CString admin = Text(IDS_MACHINE_RUN_ADMIN, {command});
    if (value.start != settings::RunStart::kOther)
        return StartsNothingNote(value, where, admin);
    return Text(IDS_MACHINE_RUN_OTHER, {where, value.program, autostart.launcher});
}

int RunSetAutostart(const CommandLine& line) {
    bool on = line.operand == CString("on");
    if (!on && line.operand != CString("off")) {
        Complain(line.name, Text(IDS_NEITHER_ON_NOR_OFF, {line.operand}));
        ShowCommandUsage(Text(IDS_USAGE_SET_AUTOSTART));
        return kExitUsage;
    }
    settings::Autostart before = settings::ReadAutostart(line.app);
    const bool replacing =
        before.perUser.present && before.perUser.start != settings::RunStart::kLauncher;
    if (!on) {
        if (!settings::DisablePerUserAutostart(line.app)) {
            Complain(line.name, Text(IDS_CANNOT_REMOVE,
                                     {RunValuePath(line.app),
                                      platform::SystemErrorText(platform::LastErrorCode())}));
            return kExitFailed;
        }
        CString said = replacing ? Text(IDS_AUTOSTART_OFF_REMOVED,
                                        {RunValuePath(line.app), WhatItHeld(before.perUser)})
                                 : Text(IDS_AUTOSTART_OFF_DONE, {line.app});
        CString machine = MachineRunNote(before, line.app);
        if (!machine.IsEmpty())
            said += CString("\n") + Text(IDS_NOTE, {machine});
        else if (before.allUsers.present)
            said += CString("\n") + Text(IDS_MACHINE_STILL_STARTS, {line.app, settings::kRunKey});
        Say(said);
        return kExitDone;
    }
    CString launcher = settings::LauncherBesideThisProgram(line.app);
    if (platform::KindOf(launcher) != platform::PathKind::kFile) {
        Complain(line.name, Text(IDS_LAUNCHER_NOT_BESIDE, {launcher}));
        return kExitFailed;
    }
    if (!settings::EnablePerUserAutostart(line.app, launcher)) {
        Complain(line.name,
                 Text(IDS_CANNOT_WRITE_VALUE, {RunValuePath(line.app),
                                         platform::SystemErrorText(platform::LastErrorCode())}));
        return kExitFailed;
    }
    CString said = Text(IDS_AUTOSTART_ON_DONE, {launcher, RunValuePath(line.app)});
    if (replacing)
        said += CString("\n") + Text(IDS_RUN_REPLACED, {WhatItHeld(before.perUser)});
    CString machine = MachineRunNote(before, line.app);
    if (!machine.IsEmpty())
        said += CString("\n") + Text(IDS_NOTE, {machine});
    Say(said);
    return kExitDone;
}

} // namespace config
