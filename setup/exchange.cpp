#include "setup/exchange.h"

#include "model/editions.h"
#include "model/number_text.h"
#include "platform/atomic_write.h"
#include "platform/buffer.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/string_table.h"
#include "platform/system_error.h"
#include "platform/text_conversion.h"
#include "settings/settings_reader.h"
#include "settings/settings_names.h"
#include "settings/reg_text.h"
#include "setup/app_settings.h"
#include "setup/list_text.h"
#include "setup/setup_texts.h"
#include "setup/write_failure.h"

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
        return platform::LoadText(maximize ? IDS_MAXIMIZE_ON : IDS_MAXIMIZE_OFF);
    return platform::FormatText(IDS_MAXIMIZE_ON_NUMBER, {UnsignedText(maximize)});
}

CString WriteRefusedText(const settings::ApplyOutcome& outcome, const CString& app) {
    CString key = settings::SectionKeyPath(app);
    CString why = platform::SystemErrorText(outcome.error);
    UINT id = IDS_IMPORT_STORE_REFUSED;
    switch (outcome.applied) {
    case settings::Applied::kNotRead:
        id = IDS_IMPORT_NOT_READ;
        break;
    case settings::Applied::kPutBackFailed:
        id = IDS_IMPORT_PUT_BACK_FAILED;
        break;
    default:
        break;
    }
    return platform::FormatText(id, {outcome.refused, key, why});
}

// The names a file may set, each in quotes: "Program Folder", "Program Executable", "Program
// Delay" and "Maximize".
CString KnownNamesText() {
    CString names[settings::kValueCount];
    for (int i = 0; i < settings::kValueCount; ++i)
        names[i] = platform::FormatText(IDS_QUOTED, {settings::kValues[i].name});
    return ListText(names, settings::kValueCount);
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
    return platform::FormatText(IDS_EXPORT_DONE, {app, path});
}

CString ExportFailureText(const ExportResult& result, const CString& path) {
    if (result.status == ExportStatus::kNotText)
        return platform::LoadText(IDS_EXPORT_NOT_TEXT);
    return platform::FormatText(IDS_CANNOT_WRITE, {path, WhyNotWritten(result.write)});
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
    CString policyNote = platform::FormatText(IDS_IMPORT_NOT_STORED, {PolicyWhere(app)});
    const bool columns = layout == ReportLayout::kColumns;
    // A console's font has one width for every letter, so its values line up after the names;
    // a message box's has not, so there each value simply follows its name.
    int widest = 0;
    for (const settings::ValueRow& row : settings::kValues)
        widest = std::max(widest, static_cast<int>(std::strlen(row.name)));
    CString report = platform::FormatText(IDS_IMPORT_REPORT, {path, settings::SectionKeyPath(app)});
    for (const settings::ValueRow& row : settings::kValues) {
        const settings::Setting& value = result.values[row.id];
        CString shown = row.rule == settings::Rule::kOnOff ? MaximizeText(value.number)
                                                           : settings::ValueText(row.id, value);
        if (columns) {
            CString padding = " ";
            for (int i = static_cast<int>(std::strlen(row.name)); i < widest; ++i)
                padding += " ";
            report += platform::FormatText(IDS_IMPORT_REPORT_COLUMN, {row.name, padding, shown});
        } else {
            report += platform::FormatText(IDS_IMPORT_REPORT_LINE, {row.name, shown});
        }
        if (result.inPolicy[static_cast<int>(row.id)])
            report += policyNote;
    }
    return report;
}

CString ImportRefusalText(const settings::ImportRefusal& refusal, const CString& app) {
    using settings::ImportFault;
    const CString section = settings::SectionKeyPath(app);
    const CString character = platform::CodePointText(refusal.character);
    switch (refusal.fault) {
    case ImportFault::kNone:
        break;
    case ImportFault::kNotUtf8:
        return platform::LoadText(IDS_IMPORT_NOT_UTF8);
    case ImportFault::kZeroCharacter:
        return platform::LoadText(IDS_IMPORT_ZERO);
    case ImportFault::kNotInCodePage:
        return platform::FormatText(IDS_IMPORT_NOT_IN_CODE_PAGE, {character});
    case ImportFault::kLoneSurrogate:
        return platform::FormatText(IDS_IMPORT_LONE_SURROGATE, {character});
    case ImportFault::kNoLineEnd:
        return platform::LoadText(IDS_IMPORT_NO_LINE_END);
    case ImportFault::kOddUtf16:
        return platform::LoadText(IDS_IMPORT_ODD_UTF16);
    case ImportFault::kBigEndian:
        return platform::LoadText(IDS_IMPORT_BIG_ENDIAN);
    case ImportFault::kNotRegistryLine:
        return platform::LoadText(IDS_IMPORT_NOT_REGISTRY_LINE);
    case ImportFault::kWrongHeader:
        return platform::FormatText(IDS_IMPORT_WRONG_HEADER,
                                    {settings::kRegHeader5, settings::kRegHeader4});
    case ImportFault::kDeletesKey:
        return platform::LoadText(IDS_IMPORT_DELETES_KEY);
    case ImportFault::kKeyNotClosed:
        return platform::LoadText(IDS_IMPORT_KEY_NOT_CLOSED);
    case ImportFault::kOtherKey:
        return platform::FormatText(IDS_IMPORT_OTHER_KEY, {section});
    case ImportFault::kDefaultValue:
        return platform::LoadText(IDS_IMPORT_DEFAULT_VALUE);
    case ImportFault::kNameNotClosed:
        return platform::LoadText(IDS_IMPORT_NAME_NOT_CLOSED);
    case ImportFault::kUnknownName:
        return platform::FormatText(IDS_IMPORT_UNKNOWN_NAME, {KnownNamesText()});
    case ImportFault::kBeforeKey:
        return platform::FormatText(IDS_IMPORT_BEFORE_KEY, {section});
    case ImportFault::kOutsideKey:
        return platform::FormatText(IDS_IMPORT_OUTSIDE_KEY, {section});
    case ImportFault::kSetTwice:
        return platform::LoadText(IDS_IMPORT_SET_TWICE);
    case ImportFault::kNoEquals:
        return platform::LoadText(IDS_IMPORT_NO_EQUALS);
    case ImportFault::kDeletesValue:
        return platform::LoadText(IDS_IMPORT_DELETES_VALUE);
    case ImportFault::kNotString:
        return platform::FormatText(IDS_IMPORT_NOT_STRING, {refusal.name});
    case ImportFault::kNotNumber:
        return platform::FormatText(IDS_IMPORT_NOT_NUMBER, {refusal.name});
    case ImportFault::kStringNotClosed:
        return platform::LoadText(IDS_IMPORT_STRING_NOT_CLOSED);
    case ImportFault::kHexNotPairs:
        return platform::LoadText(IDS_IMPORT_HEX_NOT_PAIRS);
    case ImportFault::kHexNotText:
        return platform::LoadText(IDS_IMPORT_HEX_NOT_TEXT);
    case ImportFault::kDwordDigits:
        return platform::LoadText(IDS_IMPORT_DWORD_DIGITS);
    case ImportFault::kHex4Bytes:
        return platform::LoadText(IDS_IMPORT_HEX4_BYTES);
    case ImportFault::kEmpty:
        return platform::LoadText(IDS_IMPORT_EMPTY);
    case ImportFault::kValueCutShort:
        return platform::LoadText(IDS_IMPORT_VALUE_CUT_SHORT);
    case ImportFault::kMissingValue:
        return platform::FormatText(IDS_IMPORT_MISSING_VALUE, {refusal.name});
    }
    return CString();
}

CString ImportFailureText(const ImportResult& result, const CString& app, const CString& path) {
    switch (result.status) {
    case ImportStatus::kNoFile:
        return platform::FormatText(IDS_IMPORT_NO_FILE, {path});
    case ImportStatus::kFolder:
        return platform::FormatText(IDS_IMPORT_FOLDER, {path});
    case ImportStatus::kOpenFailed:
        return platform::FormatText(IDS_IMPORT_CANNOT_OPEN,
                                    {path, platform::SystemErrorText(result.error)});
    case ImportStatus::kReadFailed:
        return platform::FormatText(IDS_IMPORT_CANNOT_READ,
                                    {path, platform::SystemErrorText(result.error)});
    case ImportStatus::kTooLarge:
        return platform::FormatText(IDS_IMPORT_TOO_LARGE,
                                    {path, UnsignedText(kMaxImportSize / 1024)});
    case ImportStatus::kRefused: {
        const settings::ImportRefusal& refusal = result.refusal;
        // The line as the file has it: a value's line is set apart by its own quotes, a key's by
        // its brackets; any other is put in quotes.
        CString line = QuotedPart(refusal.text, kQuotedValueBytes);
        const bool setApart = !line.IsEmpty() && (line[0] == '"' || line[0] == '[');
        CString reason = ImportRefusalText(refusal, app);
        if (refusal.line <= 0)
            return platform::FormatText(IDS_IMPORT_REFUSED_FILE, {path, reason});
        return platform::FormatText(IDS_IMPORT_REFUSED_LINE,
                                    {path, SignedText(refusal.line),
                                     setApart ? line : platform::FormatText(IDS_QUOTED, {line}),
                                     reason});
    }
    case ImportStatus::kNotProgram: {
        bool name = result.fault == ProgramFault::kNameEmpty ||
                    result.fault == ProgramFault::kNameHasPath ||
                    result.fault == ProgramFault::kNameNotProTools;
        CString value =
            result.values[name ? settings::Id::kExecutable : settings::Id::kFolder].text;
        return platform::FormatText(
            IDS_IMPORT_NOT_PROGRAM,
            {path, name ? settings::kProgramExecutable : settings::kProgramFolder,
             QuotedPart(value, kQuotedValueBytes), ProgramFaultText(result.fault)});
    }
    case ImportStatus::kWriteRefused:
        return WriteRefusedText(result.outcome, app);
    case ImportStatus::kDone:
        break;
    }
    return CString();
}

} // namespace setup
