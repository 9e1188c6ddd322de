// `export` and `import`: the settings as a registry file, for other users and machines.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/output.h"
#include "config/policy_text.h"
#include "config/settings_access.h"
#include "model/folder_rule.h"
#include "model/number_text.h"
#include "model/write_failure.h"
#include "platform/atomic_write.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/system_error.h"
#include "settings/apply_import.h"
#include "settings/effective_settings.h"
#include "settings/reg_file.h"
#include "settings/settings_names.h"

#include <cstdlib>

namespace config {
namespace {

// A file made by export, or by the registry editor for this section, is well under 1 KiB;
// anything this large is not one.
constexpr UINT kMaxImportSize = 64 * 1024;

// The whole file, or false with a complaint.
bool ReadWholeFile(const CommandLine& line, CString* text) {
    const CString& path = line.operand;
    CFile file;
    CFileException error;
    if (platform::KindOf(path) == platform::PathKind::kNone) {
        Complain(line.name, path + ": no such file");
        return false;
    }
    if (platform::KindOf(path) != platform::PathKind::kFile) {
        Complain(line.name, path + ": is a folder; give the .reg file inside it");
        return false;
    }
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        Complain(line.name, path + ": cannot be opened: " +
                                platform::SystemErrorText(static_cast<unsigned>(error.m_cause)) +
                                " Close the program that holds it, or copy it elsewhere and "
                                "import the copy; nothing was applied");
        return false;
    }
    char* buffer = static_cast<char*>(std::malloc(kMaxImportSize + 1));
    if (!buffer)
        std::abort();
    UINT total = 0;
    UINT got = 0;
    bool ok = true;
    do {
        ok = file.Read(buffer + total, kMaxImportSize + 1 - total, &got);
        total += got;
    } while (ok && got > 0 && total <= kMaxImportSize);
    if (ok && total <= kMaxImportSize)
        *text = CString(buffer, total);
    std::free(buffer);
    if (!ok)
        Complain(line.name, path + ": cannot be read: " +
                                platform::SystemErrorText(platform::LastErrorCode()) +
                                " Copy it to a local disk and import the copy; nothing was "
                                "applied");
    else if (total > kMaxImportSize)
        Complain(line.name, path + ": larger than 64 KiB, so not a file made by export; nothing "
                                   "was applied");
    return ok && total <= kMaxImportSize;
}

CString MaximizeText(std::uint32_t maximize) {
    if (maximize <= 1)
        return maximize ? "on" : "off";
    return CString("on (") + UnsignedText(maximize) + ")";
}

int RefusedWrite(const CommandLine& line, const settings::ApplyOutcome& outcome) {
    CString key = settings::SectionKeyPath(line.app);
    CString why = platform::SystemErrorText(outcome.error);
    switch (outcome.applied) {
    case settings::Applied::kNotRead:
        Complain(line.name, CString("cannot read \"") + outcome.refused + "\" under " + key +
                                " to keep it: " + why +
                                " Nothing was applied; check that this "
                                "account may change the key (regedit, Permissions) and import "
                                "again");
        break;
    case settings::Applied::kPutBackFailed:
        Complain(line.name, CString("the registry refused to store \"") + outcome.refused +
                                "\" under " + key + ": " + why +
                                " Putting back the values stored before it failed too; check "
                                "them with KelvaraConfig show and import again");
        break;
    default:
        Complain(line.name, CString("the registry refused to store \"") + outcome.refused +
                                "\" under " + key + ": " + why +
                                " Nothing was changed (the values stored before it were put "
                                "back); check that this account may change the key (regedit, "
                                "Permissions) and import again");
        break;
    }
    return kExitFailed;
}

} // namespace

int RunExport(const CommandLine& line) {
    settings::Effective e = ReaderFor(line.app).ReadUsersOwn();
    CString text;
    bool converted = line.operand.IsEmpty() ? settings::ExportText(line.app, e, &text)
                                            : settings::ExportFileBytes(line.app, e, &text);
    if (!converted) {
        Complain(line.name, "a stored folder or executable name holds bytes that are no text in "
                            "this machine's code page; set it again with KelvaraConfig set exe");
        return kExitFailed;
    }
    if (line.operand.IsEmpty()) {
        platform::WriteStandardOutput(text);
        return kExitDone;
    }
    platform::FileStatus status = platform::WriteFileAtomically(
        line.operand, text.GetString(), static_cast<std::size_t>(text.GetLength()));
    if (status != platform::FileStatus::kOk) {
        Complain(line.name, CString("cannot write ") + line.operand + ": " + WhyNotWritten(status));
        return kExitFailed;
    }
    Say(CString("Wrote the settings of ") + line.app + " to " + line.operand + ".");
    return kExitDone;
}

int RunImport(const CommandLine& line) {
    CString text;
    if (!ReadWholeFile(line, &text))
        return kExitFailed;
    settings::ImportedSettings imported;
    settings::ImportRefusal refusal;
    if (!settings::ParseImport(text.GetString(), static_cast<std::size_t>(text.GetLength()),
                               line.app, &imported, &refusal)) {
        CString where = refusal.line > 0 ? CString(", line ") + SignedText(refusal.line) + " \"" +
                                               refusal.text + "\""
                                         : CString();
        Complain(line.name, CString("refused ") + line.operand + where + ": " + refusal.reason +
                                "; nothing was applied");
        return kExitFailed;
    }
    // A value the administrator's policy sets is not stored (the store skips it): the file's
    // other values still apply, and the report says which were left to the policy.
    SettingsStore store = StoreFor(line.app);
    CString policyNote = CString(" (not stored: ") + PolicyWhere(line.app) + " sets it)";
    auto note = [&](bool inPolicy) { return inPolicy ? policyNote : CString(); };
    CString folderNote = note(store.InPolicyString(settings::kSection, settings::kProgramFolder));
    CString exeNote = note(store.InPolicyString(settings::kSection, settings::kProgramExecutable));
    CString delayNote = note(store.InPolicyInt(settings::kSection, settings::kProgramDelay));
    CString maximizeNote = note(store.InPolicyInt(settings::kSection, settings::kMaximize));
    settings::ApplyOutcome outcome = settings::ApplyImport(store, imported);
    if (outcome.applied != settings::Applied::kAll)
        return RefusedWrite(line, outcome);
    CString report = CString("Imported ") + line.operand + " into " +
                     settings::SectionKeyPath(line.app) +
                     ":\n  Program Folder:     " + imported.folder + folderNote +
                     "\n  Program Executable: " + imported.exeName + exeNote +
                     "\n  Program Delay:      " + UnsignedText(imported.delay) + delayNote +
                     "\n  Maximize:           " + MaximizeText(imported.maximize) + maximizeNote;
    // Stored as it is, as Kelvara would read it; but a studio should know before the next start.
    if (const char* fault = FolderFault(imported.folder))
        report += CString("\nNote: the folder may not work on this machine: ") + fault;
    Say(report);
    return kExitDone;
}

} // namespace config
