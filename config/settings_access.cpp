#include "config/settings_access.h"

#include "settings/settings_names.h"

namespace config {

SettingsReader ReaderFor(const CString& app) {
    return SettingsReader(settings::kVendor, app, settings::kSection);
}

SettingsStore StoreFor(const CString& app) {
    SettingsStore store;
    store.SetRoot(settings::kVendor, app);
    return store;
}

} // namespace config
