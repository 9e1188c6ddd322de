#include "settings/user_section.h"

#include "settings/settings_names.h"

namespace settings {

bool CreateUserSection(const char* vendor, const char* application, const char* section,
                       platform::registry::Key* key) {
    platform::registry::Key software;
    platform::registry::Key vendorKey;
    platform::registry::Key applicationKey;
    return software.OpenSoftware() && vendorKey.Create(software, vendor) &&
           applicationKey.Create(vendorKey, application) && key->Create(applicationKey, section);
}

Lookup OpenUserSection(const char* vendor, const char* application, const char* section,
                       platform::registry::Key* key) {
    platform::registry::Key software;
    platform::registry::Key vendorKey;
    platform::registry::Key applicationKey;
    if (!software.OpenSoftware())
        return Lookup::kUnreadable;
    if (!vendorKey.OpenForReading(software, vendor) ||
        !applicationKey.OpenForReading(vendorKey, application) ||
        !key->OpenForReading(applicationKey, section))
        return Lookup::kAbsent;
    return Lookup::kStored;
}

CString SectionKeyPath(const char* application) {
    return CString("HKEY_CURRENT_USER\\Software\\") + kVendor + "\\" + application + "\\" +
           kSection;
}

} // namespace settings
