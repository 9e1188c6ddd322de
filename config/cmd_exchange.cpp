// `export` and `import`: the settings as a registry file, for other users and machines.
#include "config/commands.h"
#include "config/exit_status.h"
#include "config/file_messages.h"
#include "config/output.h"
#include "config/settings_access.h"
#include "model/number_text.h"
#include "platform/atomic_write.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "settings/effective_settings.h"
#include "settings/reg_file.h"
#include "settings/settings_names.h"

#include <cstdlib>

namespace config {
namespace {

// A file made by export is well under 1 KiB; anything this large is not one.
constexpr UINT kMaxImportSize = 64 * 1024;

// The whole file, or false with a complaint.
bool ReadWholeFile(const CommandLine& line, CString* text) {
    const CString& path = line.operand;
    CFile file;
    CFileException error;
    if (platform::KindOf(path) != platform::PathKind::kFile ||
        !file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) {
        Complain(line.name,
                 path + ": " +
                     (platform::KindOf(path) == platform::PathKind::kNone ? "no such file"
                                                                          : "cannot be opened"));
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
        Complain(line.name, path + ": cannot be read");
    else if (total > kMaxImportSize)
        Complain(line.name, path + ": larger than 64 KiB, so not a file made by export; nothing "
                                   "was applied");
    return ok && total <= kMaxImportSize;
}

} // namespace

int RunExport(const CommandLine& line) {
    settings::Effective e = settings::ReadEffective(ReaderFor(line.app));
    CString text = settings::ExportText(line.app, e);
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
    SettingsStore store = StoreFor(line.app);
    const char* failed = nullptr;
    if (!store.WriteString(settings::kSection, settings::kProgramFolder, imported.folder))
        failed = settings::kProgramFolder;
    else if (!store.WriteString(settings::kSection, settings::kProgramExecutable, imported.exeName))
        failed = settings::kProgramExecutable;
    else if (!store.WriteInt(settings::kSection, settings::kProgramDelay, imported.delay))
        failed = settings::kProgramDelay;
    else if (!store.WriteInt(settings::kSection, settings::kMaximize, imported.maximize))
        failed = settings::kMaximize;
    if (failed) {
        Complain(line.name, CString("the registry refused to store \"") + failed + "\" under " +
                                settings::SectionKeyPath(line.app) +
                                "; the values before it in the file were stored");
        return kExitFailed;
    }
    Say(CString("Imported ") + line.operand + " into " + settings::SectionKeyPath(line.app) +
        ":\n  Program Folder:     " + imported.folder + "\n  Program Executable: " +
        imported.exeName + "\n  Program Delay:      " + UnsignedText(imported.delay) +
        "\n  Maximize:           " + (imported.maximize ? "on" : "off"));
    return kExitDone;
}

} // namespace config
