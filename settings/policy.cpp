#include "settings/policy.h"

#include "platform/registry.h"
#include "settings/settings_names.h"
#include "settings/value_decode.h"

namespace settings {
namespace {

bool OpenPolicy(const char* vendor, const char* application, const char* section,
                platform::registry::Key* key) {
    CString path = CString("Software\\Policies\\") + vendor + "\\" + application + "\\" + section;
    return key->OpenMachineForReading(path, platform::registry::MachineView::k64Bit);
}

} // namespace

CString PolicyKeyPath(const char* application) {
    return CString("HKEY_LOCAL_MACHINE\\Software\\Policies\\") + kVendor + "\\" + application +
           "\\" + kSection;
}

Lookup LookUpPolicyString(const char* vendor, const char* application, const char* section,
                          const char* name, CString* value) {
    platform::registry::Key key;
    if (!OpenPolicy(vendor, application, section, &key))
        return Lookup::kAbsent; // no policy key: the common case, not a failure
    return ReadStringValue(key, name, value);
}

Lookup LookUpPolicyInt(const char* vendor, const char* application, const char* section,
                       const char* name, unsigned* value) {
    platform::registry::Key key;
    if (!OpenPolicy(vendor, application, section, &key))
        return Lookup::kAbsent;
    return ReadIntValue(key, name, value);
}

bool ReadPolicyString(const char* vendor, const char* application, const char* section,
                      const char* name, CString* value) {
    return LookUpPolicyString(vendor, application, section, name, value) == Lookup::kStored;
}

bool ReadPolicyInt(const char* vendor, const char* application, const char* section,
                   const char* name, unsigned* value) {
    return LookUpPolicyInt(vendor, application, section, name, value) == Lookup::kStored;
}

} // namespace settings
