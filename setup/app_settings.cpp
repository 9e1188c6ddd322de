#include "setup/app_settings.h"

#include <cstring>

#include "settings/settings_reader.h"
#include "settings/settings_names.h"

namespace setup {
namespace {

// Longer names are no launcher's: they would make key paths past what the tools show whole.
constexpr int kMaxAppName = 200;

} // namespace

const char* AppNameFault(const CString& name) {
    if (name.IsEmpty())
        return "the launcher's name is empty";
    if (name.GetLength() > kMaxAppName)
        return "the launcher's name is longer than 200 characters";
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
    return nullptr;
}

SettingsReader ReaderFor(const CString& app) {
    return SettingsReader(settings::kVendor, app, settings::kSection);
}

SettingsStore StoreFor(const CString& app) {
    SettingsStore store;
    store.SetRoot(settings::kVendor, app);
    return store;
}

CString PolicyWhere(const CString& app) {
    return CString("policy: ") + settings::PolicyKeyPath(app);
}

} // namespace setup
