#include "setup/app_settings.h"

#include <cstring>

#include "model/number_text.h"
#include "platform/string_table.h"
#include "settings/settings_reader.h"
#include "settings/settings_names.h"
#include "setup/setup_texts.h"

namespace setup {
namespace {

// Longer names are no launcher's: they would make key paths past what the tools show whole.
constexpr int kMaxAppName = 200;

} // namespace

CString AppNameFault(const CString& name) {
    if (name.IsEmpty())
        return platform::LoadText(IDS_APP_NAME_EMPTY);
    if (name.GetLength() > kMaxAppName)
        return platform::FormatText(IDS_APP_NAME_TOO_LONG, {SignedText(kMaxAppName)});
    if (name == CString(".") || name == CString(".."))
        return platform::LoadText(IDS_APP_NAME_DOTS);
    for (int i = 0; i < name.GetLength(); ++i) {
        unsigned char byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F || std::strchr("\\/:*?\"<>|", byte))
            return platform::LoadText(IDS_APP_NAME_NOT_FILE_NAME);
    }
    char last = name[name.GetLength() - 1];
    if (last == '.' || last == ' ')
        return platform::LoadText(IDS_APP_NAME_ENDS);
    return CString();
}

SettingsReader ReaderFor(const CString& app) {
    return SettingsReader(app);
}

SettingsStore StoreFor(const CString& app) {
    SettingsStore store;
    store.SetRoot(app);
    return store;
}

CString ProgramFaultText(ProgramFault fault) {
    switch (fault) {
    case ProgramFault::kNone:
        break;
    case ProgramFault::kNameEmpty:
        return platform::LoadText(IDS_PROGRAM_NAME_EMPTY);
    case ProgramFault::kNameHasPath:
        return platform::LoadText(IDS_PROGRAM_NAME_HAS_PATH);
    case ProgramFault::kNameNotProTools:
        return platform::LoadText(IDS_PROGRAM_NAME_NOT_PRO_TOOLS);
    case ProgramFault::kFolderNotFull:
        return platform::LoadText(IDS_PROGRAM_FOLDER_NOT_FULL);
    case ProgramFault::kFolderNoBackslash:
        return platform::LoadText(IDS_PROGRAM_FOLDER_NO_BACKSLASH);
    case ProgramFault::kFolderCharacter:
        return platform::LoadText(IDS_PROGRAM_FOLDER_CHARACTER);
    case ProgramFault::kFolderDots:
        return platform::LoadText(IDS_PROGRAM_FOLDER_DOTS);
    case ProgramFault::kTooLong:
        return platform::LoadText(IDS_PROGRAM_TOO_LONG);
    }
    return CString();
}

CString PolicyWhere(const CString& app) {
    return platform::FormatText(IDS_POLICY_WHERE, {settings::PolicyKeyPath(app)});
}

} // namespace setup
