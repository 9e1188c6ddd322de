#include "setup/app_settings.h"

#include <cstring>

#include "model/number_text.h"
#include "settings/settings_reader.h"
#include "settings/settings_names.h"

namespace setup {
namespace {

// Longer names are no launcher's: they would make key paths past what the tools show whole.
constexpr int kMaxAppName = 200;

} // namespace

CString AppNameFault(const CString& name) {
    if (name.IsEmpty())
        return "the launcher's name is empty";
    if (name.GetLength() > kMaxAppName)
        return CString("the launcher's name is longer than ") + SignedText(kMaxAppName) +
               " characters";
    if (name == CString(".") || name == CString(".."))
        return "the launcher's name cannot be \".\" or \"..\"";
    for (int i = 0; i < name.GetLength(); ++i) {
        unsigned char byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F || std::strchr("\\/:*?\"<>|", byte))
            return "the launcher's name is a file name: no path and none of \\ / : * ? \" < > |";
    }
    char last = name[name.GetLength() - 1];
    if (last == '.' || last == ' ')
        return "the launcher's name cannot end with a dot or a space";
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
        return "the executable name is empty, so the folder itself would be opened";
    case ProgramFault::kNameHasPath:
        return "the executable name holds a path; it must be ProTools.exe or ProToolsLE.exe "
               "alone, with the folder in Program Folder";
    case ProgramFault::kNameNotProTools:
        return "Kelvara starts only ProTools.exe or ProToolsLE.exe (any letter case)";
    case ProgramFault::kFolderNotFull:
        return "the folder is not a full path (a drive such as C:\\ or a \\\\server\\share\\), "
               "so Windows would search for the program";
    case ProgramFault::kFolderNoBackslash:
        return "the folder does not end with a backslash, so the file name is joined to its "
               "last step";
    case ProgramFault::kFolderCharacter:
        return "the folder holds a control character (such as a line break) or one that no "
               "Windows path may hold";
    case ProgramFault::kFolderDots:
        return "the folder steps through \".\" or \"..\"";
    case ProgramFault::kTooLong:
        return "the path is longer than Windows takes (260 characters with the file name)";
    }
    return CString();
}

CString PolicyWhere(const CString& app) {
    return CString("policy: ") + settings::PolicyKeyPath(app);
}

} // namespace setup
