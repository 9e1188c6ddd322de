// `set delay`, `set maximize`, `set exe`: the settings that have no control in Kelvara itself,
// and the executable, checked as Kelvara's Browse button checks it (also what `find --use` stores).
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "config/policy_text.h"
#include "model/editions.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "platform/file_info.h"
#include "platform/system_error.h"
#include "settings/settings_reader.h"
#include "settings/reg_file.h"
#include "settings/settings_store.h"
#include "settings/settings_names.h"
#include "setup/app_settings.h"

namespace config {
namespace {

constexpr const char kDelayUsage[] =
    "set delay N [--app NAME]\n"
    "  count down N seconds (0 to %d) instead of waiting for the Pro Tools window;\n"
    "  0 waits for the window\n";
constexpr const char kMaximizeUsage[] =
    "set maximize on|off [--app NAME]\n"
    "  once Pro Tools is up, give its window the stored placement\n";

int RefusedWrite(const CommandLine& line, const char* name, unsigned error) {
    CString why = platform::SystemErrorText(error);
    Complain(line.name, CString("cannot store \"") + name + "\" under " +
                            settings::SectionKeyPath(line.app) + ": " + why +
                            " Check that this account may change the key (regedit, "
                            "Permissions) and try again");
    return kExitFailed;
}

// The program's two values are stored together: a refusal says what was left.
int RefusedProgram(const CommandLine& line, const settings::ApplyOutcome& written) {
    CString key = settings::SectionKeyPath(line.app);
    CString why = platform::SystemErrorText(written.error);
    CString left;
    switch (written.applied) {
    case settings::Applied::kNotRead:
        left = " Nothing was changed: the value as it was could not be read to keep it.";
        break;
    case settings::Applied::kPutBackFailed:
        left = " Putting back the values stored before it failed too; check them with "
               "KelvaraConfig show.";
        break;
    default:
        left = " Nothing was changed: Kelvara still starts the program it started before.";
        break;
    }
    Complain(line.name,
             CString(written.applied == settings::Applied::kNotRead ? "cannot read \""
                                                                    : "cannot store \"") +
                 written.refused + "\" under " + key + ": " + why + left +
                 " Check that this account may change the key (regedit, "
                 "Permissions) and try again");
    return kExitFailed;
}

// The one line, then the usage of this command alone.
int BadValue(const CommandLine& line, const CString& why, const char* usage) {
    Complain(line.name, why);
    ShowCommandUsage(usage);
    return kExitUsage;
}

} // namespace

int RunSetDelay(const CommandLine& line) {
    std::uint32_t seconds = 0;
    if (!ParseUnsigned(line.operand, &seconds) ||
        seconds > settings::RowOf(settings::Id::kDelay).maxNumber) {
        CString usage;
        usage.Format(kDelayUsage, settings::kMaxDelay);
        return BadValue(line,
                        CString("\"") + line.operand +
                            "\" is not a delay: give a whole number of seconds from 0 to " +
                            SignedText(settings::kMaxDelay),
                        usage);
    }
    if (RefuseUnderPolicy(line.name, line.app, settings::Id::kDelay))
        return kExitFailed;
    settings::Value value;
    value.number = seconds;
    if (!setup::StoreFor(line.app).Write(settings::Id::kDelay, value))
        return RefusedWrite(line, settings::kProgramDelay, platform::LastErrorCode());
    Say(seconds == 0
            ? CString(settings::kProgramDelay) + " is 0: Kelvara waits for the Pro Tools window."
            : CString(settings::kProgramDelay) + " is " + UnsignedText(seconds) +
                  ": Kelvara counts down that many seconds instead of waiting for the "
                  "Pro Tools window.");
    return kExitDone;
}

int RunSetMaximize(const CommandLine& line) {
    bool on = line.operand == CString("on");
    if (!on && line.operand != CString("off"))
        return BadValue(line, CString("\"") + line.operand + "\" is neither on nor off",
                        kMaximizeUsage);
    if (RefuseUnderPolicy(line.name, line.app, settings::Id::kMaximize))
        return kExitFailed;
    settings::Value value;
    value.number = on ? 1u : 0u;
    if (!setup::StoreFor(line.app).Write(settings::Id::kMaximize, value))
        return RefusedWrite(line, settings::kMaximize, platform::LastErrorCode());
    Say(CString(settings::kMaximize) +
        (on ? CString(" is on: once Pro Tools is up, Kelvara gives its window the placement in ") +
                  kPlacementFilePath + "."
            : CString(" is off: Kelvara leaves the Pro Tools window where Pro Tools puts it.")));
    return kExitDone;
}

int RunSetExe(const CommandLine& line) {
    // Judged before the system makes a full path of it.
    if (line.operand.GetLength() > kMaxProgramPath || HasControlOrReserved(line.operand, "")) {
        Complain(line.name, CString("\"") + QuotedPart(line.operand, setup::kQuotedValueBytes) +
                                "\" is not a usable path: " +
                                (line.operand.GetLength() > kMaxProgramPath
                                     ? setup::ProgramFaultText(ProgramFault::kTooLong)
                                     : CString("it holds a control character, such as a line "
                                               "break")));
        return kExitFailed;
    }
    CString fullPath = platform::FullPath(line.operand);
    if (fullPath.IsEmpty()) {
        Complain(line.name, CString("\"") + line.operand + "\" is not a usable path");
        return kExitFailed;
    }
    return StoreProgram(line, fullPath);
}

int StoreProgram(const CommandLine& line, const CString& fullPath) {
    // The program rule before the file system is asked: the name, then the folder it is stored in.
    ProgramFault fault = CheckChosenPath(fullPath);
    if (fault == ProgramFault::kNameNotProTools) {
        Complain(line.name, CString("Kelvara starts only ProTools.exe or ProToolsLE.exe (any "
                                    "letter case), not ") +
                                QuotedPart(GetFilePart(fullPath), setup::kQuotedValueBytes));
        return kExitFailed;
    }
    if (fault != ProgramFault::kNone) {
        Complain(line.name, QuotedPart(fullPath, setup::kQuotedValueBytes) +
                                " cannot be Kelvara's program: " + setup::ProgramFaultText(fault));
        return kExitFailed;
    }
    switch (CheckExecutable(fullPath, platform::KindOf(fullPath))) {
    case ExecutableCheck::kMissing:
        Complain(line.name, fullPath + " does not exist");
        return kExitFailed;
    case ExecutableCheck::kFolder:
        Complain(line.name, fullPath + " is a folder; give the path of ProTools.exe or "
                                       "ProToolsLE.exe inside it");
        return kExitFailed;
    case ExecutableCheck::kNotProTools:
        Complain(line.name, CString("Kelvara starts only ProTools.exe or ProToolsLE.exe (any "
                                    "letter case), not ") +
                                GetFilePart(fullPath));
        return kExitFailed;
    case ExecutableCheck::kAccepted:
        break;
    }
    // The two values go together: neither is changed when the policy sets either.
    for (settings::Id id : settings::kProgram) {
        if (RefuseUnderPolicy(line.name, line.app, id))
            return kExitFailed;
    }
    CString folder = StoredFolderOf(fullPath);
    CString exeName = GetFilePart(fullPath);
    // A new folder with the old name would point Kelvara at a file nobody chose: both or neither.
    settings::ApplyOutcome written = setup::StoreFor(line.app).WriteProgram(folder, exeName);
    if (written.applied != settings::Applied::kAll)
        return RefusedProgram(line, written);
    Say(CString("Kelvara starts ") + fullPath + "\n  Program Folder:     " + folder +
        "\n  Program Executable: " + exeName);
    return kExitDone;
}

} // namespace config
