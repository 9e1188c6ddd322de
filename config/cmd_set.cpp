// `set delay`, `set maximize`, `set exe`: the settings that have no control in Kelvara itself,
// and the executable, checked as Kelvara's Browse button checks it (also what `find --use` stores).
#include "config/commands.h"
#include "config/config_resource.h"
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

int RefusedWrite(const CommandLine& line, const char* name, unsigned error) {
    Complain(line.name, Text(IDS_CANNOT_STORE_VALUE, {name, settings::SectionKeyPath(line.app),
                                                      platform::SystemErrorText(error)}));
    return kExitFailed;
}

// The program's two values are stored together: a refusal says what was left.
int RefusedProgram(const CommandLine& line, const settings::ApplyOutcome& written) {
    CString key = settings::SectionKeyPath(line.app);
    CString why = platform::SystemErrorText(written.error);
    UINT id = IDS_PROGRAM_NOT_STORED;
    switch (written.applied) {
    case settings::Applied::kNotRead:
        id = IDS_PROGRAM_NOT_READ;
        break;
    case settings::Applied::kPutBackFailed:
        id = IDS_PROGRAM_PUT_BACK_FAILED;
        break;
    default:
        break;
    }
    Complain(line.name, Text(id, {written.refused, key, why}));
    return kExitFailed;
}

// The one line, then the usage of this command alone.
int BadValue(const CommandLine& line, const CString& why, const CString& usage) {
    Complain(line.name, why);
    ShowCommandUsage(usage);
    return kExitUsage;
}

} // namespace

int RunSetDelay(const CommandLine& line) {
    std::uint32_t seconds = 0;
    if (!ParseUnsigned(line.operand, &seconds) ||
        seconds > settings::RowOf(settings::Id::kDelay).maxNumber) {
        const CString most = SignedText(settings::kMaxDelay);
        return BadValue(line, Text(IDS_NOT_A_DELAY, {line.operand, most}),
                        Text(IDS_USAGE_SET_DELAY, {most}));
    }
    if (RefuseUnderPolicy(line.name, line.app, settings::Id::kDelay))
        return kExitFailed;
    settings::Value value;
    value.number = seconds;
    if (!setup::StoreFor(line.app).Write(settings::Id::kDelay, value))
        return RefusedWrite(line, settings::kProgramDelay, platform::LastErrorCode());
    Say(seconds == 0
            ? Text(IDS_DELAY_STORED_WAITS, {settings::kProgramDelay})
            : Text(IDS_DELAY_STORED_COUNTS, {settings::kProgramDelay, UnsignedText(seconds)}));
    return kExitDone;
}

int RunSetMaximize(const CommandLine& line) {
    bool on = line.operand == CString("on");
    if (!on && line.operand != CString("off"))
        return BadValue(line, Text(IDS_NEITHER_ON_NOR_OFF, {line.operand}),
                        Text(IDS_USAGE_SET_MAXIMIZE));
    if (RefuseUnderPolicy(line.name, line.app, settings::Id::kMaximize))
        return kExitFailed;
    settings::Value value;
    value.number = on ? 1u : 0u;
    if (!setup::StoreFor(line.app).Write(settings::Id::kMaximize, value))
        return RefusedWrite(line, settings::kMaximize, platform::LastErrorCode());
    Say(on ? Text(IDS_MAXIMIZE_STORED_ON, {settings::kMaximize, kPlacementFilePath})
           : Text(IDS_MAXIMIZE_STORED_OFF, {settings::kMaximize}));
    return kExitDone;
}

int RunSetExe(const CommandLine& line) {
    // Judged before the system makes a full path of it.
    if (line.operand.GetLength() > kMaxProgramPath || HasControlOrReserved(line.operand, "")) {
        Complain(line.name, Text(IDS_PATH_NOT_USABLE_BECAUSE,
                                 {QuotedPart(line.operand, setup::kQuotedValueBytes),
                                  line.operand.GetLength() > kMaxProgramPath
                                      ? setup::ProgramFaultText(ProgramFault::kTooLong)
                                      : Text(IDS_PATH_HOLDS_CONTROL)}));
        return kExitFailed;
    }
    CString fullPath = platform::FullPath(line.operand);
    if (fullPath.IsEmpty()) {
        Complain(line.name, Text(IDS_PATH_NOT_USABLE, {line.operand}));
        return kExitFailed;
    }
    return StoreProgram(line, fullPath);
}

int StoreProgram(const CommandLine& line, const CString& fullPath) {
    // The program rule before the file system is asked: the name, then the folder it is stored in.
    ProgramFault fault = CheckChosenPath(fullPath);
    if (fault == ProgramFault::kNameNotProTools) {
        Complain(line.name, Text(IDS_STARTS_ONLY_PRO_TOOLS,
                                 {QuotedPart(GetFilePart(fullPath), setup::kQuotedValueBytes)}));
        return kExitFailed;
    }
    if (fault != ProgramFault::kNone) {
        Complain(line.name,
                 Text(IDS_CANNOT_BE_PROGRAM, {QuotedPart(fullPath, setup::kQuotedValueBytes),
                                              setup::ProgramFaultText(fault)}));
        return kExitFailed;
    }
    switch (CheckExecutable(fullPath, platform::KindOf(fullPath))) {
    case ExecutableCheck::kMissing:
        Complain(line.name, Text(IDS_DOES_NOT_EXIST, {fullPath}));
        return kExitFailed;
    case ExecutableCheck::kFolder:
        Complain(line.name, Text(IDS_PROGRAM_IS_FOLDER, {fullPath}));
        return kExitFailed;
    case ExecutableCheck::kNotProTools:
        Complain(line.name, Text(IDS_STARTS_ONLY_PRO_TOOLS, {GetFilePart(fullPath)}));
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
    Say(Text(IDS_PROGRAM_STORED, {fullPath, folder, exeName}));
    return kExitDone;
}

} // namespace config
