// Export and import of a launcher's settings as a registry file, shared by KelvaraConfig and the
// Settings window so that a file travels by the same rules whichever tool made or reads it. Each
// returns what happened; the program tells its user in its own way, from the phrases here
// (the shared string table, setup/setup_texts.rc).
#pragma once

#include "model/folder_rule.h"
#include "platform/cstring.h"
#include "platform/file_status.h"
#include "settings/apply_import.h"
#include "settings/reg_file.h"

namespace setup {

// --- export

enum class ExportStatus {
    kDone,
    kNotText,     // a stored name holds bytes that are no text in this machine's code page
    kWriteFailed, // the file could not be written; write says why
};

struct ExportResult {
    ExportStatus status = ExportStatus::kDone;
    platform::FileStatus write = platform::FileStatus::kOk;
};

// The stored settings (the user's own, not the policy's) as the registry editor writes the file,
// written to path through a temporary file.
ExportResult ExportToFile(const CString& app, const CString& path);
// The same settings as text in this machine's code page, for a console; written nowhere.
ExportResult ExportAsText(const CString& app, CString* text);

// "Wrote the settings of Kelvara to D:\kelvara.reg."
CString ExportDoneText(const CString& app, const CString& path);
// Why the export failed, as one phrase without the program's framing.
CString ExportFailureText(const ExportResult& result, const CString& path);

// --- import

enum class ImportStatus {
    kDone,
    kNoFile,
    kFolder,
    kOpenFailed, // error: the system's code
    kReadFailed, // error: the system's code
    kTooLarge,
    kRefused,      // refusal: the file's first line that is not a setting of this launcher
    kNotProgram,   // fault: the file's folder and executable name break the program rule
    kWriteRefused, // outcome: the value the registry refused, and whether the rest was put back
};

// The values as stored, each with a note when the administrator's policy sets it: such a value
// is not stored, and the file's other values still apply.
struct ImportResult {
    ImportStatus status = ImportStatus::kDone;
    unsigned error = 0;
    settings::ImportRefusal refusal;
    settings::ApplyOutcome outcome;
    settings::Effective values;
    bool inPolicy[settings::kValueCount] = {}; // by the table's order

    // kNotProgram: why the values cannot be Kelvara's program; nothing was stored.
    ProgramFault fault = ProgramFault::kNone;
};

// Reads the file at path and stores its values all or nothing.
ImportResult ImportFromFile(const CString& app, const CString& path);

// How a report sets out its values: in columns after their names, for a console's font whose
// letters are all one width; or one "Name: value" line each, for a message box's font.
enum class ReportLayout { kColumns, kLines };

// The values stored and their notes, over several lines: "Imported FILE into KEY:\n...".
CString ImportReportText(const ImportResult& result, const CString& app, const CString& path,
                         ReportLayout layout = ReportLayout::kColumns);
// Why a registry file is refused, as one phrase without the place ("the value is set a second
// time"); empty for kNone.
CString ImportRefusalText(const settings::ImportRefusal& refusal, const CString& app);
// Why nothing was stored, as one phrase without the program's framing.
CString ImportFailureText(const ImportResult& result, const CString& app, const CString& path);

} // namespace setup
