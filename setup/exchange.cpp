#include "setup/exchange.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "model/write_failure.h"
#include "platform/atomic_write.h"
#include "platform/buffer.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/system_error.h"
#include "settings/settings_reader.h"
#include "settings/settings_names.h"
#include "setup/app_settings.h"

namespace setup {
namespace {

// A file made by export, or by the registry editor for this section, is well under 1 KiB;
// anything this large is not one.
constexpr UINT kMaxImportSize = 64 * 1024;

// The whole file into text, or the status that tells why not.
ImportStatus ReadWholeFile(const CString& path, CString* text, unsigned* error) {
    if (platform::KindOf(path) == platform::PathKind::kNone)
        return ImportStatus::kNoFile;
    if (platform::KindOf(path) != platform::PathKind::kFile)
        return ImportStatus::kFolder;
    CFile file;
    CFileException opened;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &opened)) {
        *error = static_cast<unsigned>(opened.m_cause);
        return ImportStatus::kOpenFailed;
    }
    platform::Buffer<char> buffer(kMaxImportSize + 1);
    UINT total = 0;
    UINT got = 0;
    bool ok = true;
    do {
        ok = file.Read(buffer.Get() + total, kMaxImportSize + 1 - total, &got);
        total += got;
    } while (ok && got > 0 && total <= kMaxImportSize);
    if (ok && total <= kMaxImportSize)
        *text = CString(buffer.Get(), total);
    if (!ok) {
        *error = platform::LastErrorCode();
        return ImportStatus::kReadFailed;
    }
    return total > kMaxImportSize ? ImportStatus::kTooLarge : ImportStatus::kDone;
}

CString MaximizeText(std::uint32_t maximize) {
    if (maximize <= 1)
        return maximize ? "on" : "off";
    return CString("on (") + UnsignedText(maximize) + ")";
}

CString WriteRefusedText(const settings::ApplyOutcome& outcome, const CString& app) {
    CString key = settings::SectionKeyPath(app);
    CString why = platform::SystemErrorText(outcome.error);
    switch (outcome.applied) {
    case settings::Applied::kNotRead:
        return CString("cannot read \"") + outcome.refused + "\" under " + key +
               " to keep it: " + why +
               " Nothing was applied; check that this account may change the key (regedit, "
               "Permissions) and import again";
    case settings::Applied::kPutBackFailed:
        return CString("the registry refused to store \"") + outcome.refused + "\" under " + key +
               ": " + why +
               " Putting back the values stored before it failed too; check them with "
               "KelvaraConfig show and import again";
    default:
        break;
    }
    return CString("the registry refused to store \"") + outcome.refused + "\" under " + key +
           ": " + why +
           " Nothing was changed (the values stored before it were put back); check that this "
           "account may change the key (regedit, Permissions) and import again";
}

} // namespace

ExportResult ExportToFile(const CString& app, const CString& path) {
    ExportResult result;
    CString bytes;
    if (!settings::ExportFileBytes(app, ReaderFor(app).ReadUsersOwn(), &bytes)) {
        result.status = ExportStatus::kNotText;
        return result;
    }
    result.write = platform::WriteFileAtomically(path, bytes.GetString(),
                                                 static_cast<std::size_t>(bytes.GetLength()));
    if (result.write != platform::FileStatus::kOk)
        result.status = ExportStatus::kWriteFailed;
    return result;
}

ExportResult ExportAsText(const CString& app, CString* text) {
    ExportResult result;
    if (!settings::ExportText(app, ReaderFor(app).ReadUsersOwn(), text))
        result.status = ExportStatus::kNotText;
    return result;
}

CString ExportDoneText(const CString& app, const CString& path) {
    return CString("Wrote the settings of ") + app + " to " + path + ".";
}

CString ExportFailureText(const ExportResult& result, const CString& path) {
    if (result.status == ExportStatus::kNotText)
        return "a stored folder or executable name holds bytes that are no text in this "
               "machine's code page; set it again with KelvaraConfig set exe";
    return CString("cannot write ") + path + ": " + WhyNotWritten(result.write);
}

ImportResult ImportFromFile(const CString& app, const CString& path) {
    ImportResult result;
    CString text;
    result.status = ReadWholeFile(path, &text, &result.error);
    if (result.status != ImportStatus::kDone)
        return result;
    if (!settings::ParseImport(text.GetString(), static_cast<std::size_t>(text.GetLength()), app,
                               &result.values, &result.refusal)) {
        result.status = ImportStatus::kRefused;
        return result;
    }
    // The rule every other way of setting the program keeps, before anything is written.
    result.fault = CheckProgram(result.values[settings::Id::kFolder].text,
                                result.values[settings::Id::kExecutable].text);
    if (result.fault != ProgramFault::kNone) {
        result.status = ImportStatus::kNotProgram;
        return result;
    }
    // A value the administrator's policy sets is not stored (the store skips it).
    SettingsStore store = StoreFor(app);
    for (const settings::ValueRow& row : settings::kValues)
        result.inPolicy[static_cast<int>(row.id)] = store.InPolicy(row.id);
    result.outcome = settings::ApplyImport(store, result.values);
    if (result.outcome.applied != settings::Applied::kAll)
        result.status = ImportStatus::kWriteRefused;
    return result;
}

CString ImportReportText(const ImportResult& result, const CString& app, const CString& path,
                         ReportLayout layout) {
    CString policyNote = CString(" (not stored: ") + PolicyWhere(app) + " sets it)";
    const bool columns = layout == ReportLayout::kColumns;
    // A console's font has one width for every letter, so its values line up after the names;
    // a message box's has not, so there each value simply follows its name.
    int widest = 0;
    for (const settings::ValueRow& row : settings::kValues)
        widest = std::max(widest, static_cast<int>(std::strlen(row.name)));
    CString report = CString("Imported ") + path + " into " + settings::SectionKeyPath(app) + ":";
    for (const settings::ValueRow& row : settings::kValues) {
        const settings::Setting& value = result.values[row.id];
        CString padding = " ";
        for (int i = static_cast<int>(std::strlen(row.name)); columns && i < widest; ++i)
            padding += " ";
        report += CString(columns ? "\n  " : "\n") + row.name + ":" + padding +
                  (row.rule == settings::Rule::kOnOff ? MaximizeText(value.number)
                                                      : settings::ValueText(row.id, value));
        if (result.inPolicy[static_cast<int>(row.id)])
            report += policyNote;
    }
    return report;
}

CString ImportFailureText(const ImportResult& result, const CString& app, const CString& path) {
    switch (result.status) {
    case ImportStatus::kNoFile:
        return path + ": no such file";
    case ImportStatus::kFolder:
        return path + ": is a folder; give the .reg file inside it";
    case ImportStatus::kOpenFailed:
        return path + ": cannot be opened: " + platform::SystemErrorText(result.error) +
               " Close the program that holds it, or copy it elsewhere and import the copy; "
               "nothing was applied";
    case ImportStatus::kReadFailed:
        return path + ": cannot be read: " + platform::SystemErrorText(result.error) +
               " Copy it to a local disk and import the copy; nothing was applied";
    case ImportStatus::kTooLarge:
        return path + ": larger than " + UnsignedText(kMaxImportSize / 1024) +
               " KiB, so not a file made by export; nothing was applied";
    case ImportStatus::kRefused: {
        const settings::ImportRefusal& refusal = result.refusal;
        // The line as the file has it: a value's line is set apart by its own quotes, a key's by
        // its brackets; any other is put in quotes.
        CString line = QuotedPart(refusal.text, kQuotedValueBytes);
        const bool setApart = !line.IsEmpty() && (line[0] == '"' || line[0] == '[');
        CString where = refusal.line > 0 ? CString(", line ") + SignedText(refusal.line) + ", " +
                                               (setApart ? line : "\"" + line + "\"")
                                         : CString();
        return CString("refused ") + path + where + ": " + refusal.reason + "; nothing was applied";
    }
    case ImportStatus::kNotProgram: {
        bool name = result.fault == ProgramFault::kNameEmpty ||
                    result.fault == ProgramFault::kNameHasPath ||
                    result.fault == ProgramFault::kNameNotProTools;
        CString value =
            result.values[name ? settings::Id::kExecutable : settings::Id::kFolder].text;
        return CString("refused ") + path + ": its \"" +
               (name ? settings::kProgramExecutable : settings::kProgramFolder) + "\" \"" +
               QuotedPart(value, kQuotedValueBytes) +
               "\" cannot be Kelvara's program: " + ProgramFaultText(result.fault) +
               "; nothing was applied";
    }
    case ImportStatus::kWriteRefused:
        return WriteRefusedText(result.outcome, app);
    case ImportStatus::kDone:
        break;
    }
    return CString();
}

} // namespace setup
