// The launcher whose settings a set-up program shows and changes. Kelvara keeps its settings
// under its own file name, so a renamed Kelvara.exe is named with "--app NAME" to both
// KelvaraConfig and KelvaraSettings, and both read and write that launcher's keys alone.
#pragma once

#include "model/folder_rule.h"
#include "platform/cstring.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

namespace setup {

constexpr const char kAppOption[] = "--app";
constexpr const char kDefaultApp[] = "Kelvara";

// Why a launcher name cannot name a settings key, or empty when it can: it must be a file name
// (no path, no reserved character), since it stands for the launcher's own file name.
CString AppNameFault(const CString& name);

// Reads without creating keys.
SettingsReader ReaderFor(const CString& app);
// Reads and writes, creating the keys as the launcher does.
SettingsStore StoreFor(const CString& app);

// Why a folder and executable name cannot be Kelvara's program (model/folder_rule.h), as one
// phrase without the program's framing; empty for kNone.
CString ProgramFaultText(ProgramFault fault);
// How much of a stored value a message quotes (model/folder_rule.h's QuotedPart).
constexpr int kQuotedValueBytes = 100;

// "policy: HKEY_LOCAL_MACHINE\...\<app>": where the administrator's values stand.
CString PolicyWhere(const CString& app);

} // namespace setup
