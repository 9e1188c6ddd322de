#include "config/policy_text.h"

#include "config/output.h"
#include "model/number_text.h"
#include "settings/settings_reader.h"
#include "setup/app_settings.h"

namespace config {
namespace {

void ComplainUnderPolicy(const char* command, const CString& app, const char* name,
                         const CString& value) {
    Complain(command, CString("\"") + name + "\" is set by the administrator's policy (" +
                          settings::PolicyKeyPath(app) + ", value \"" + name + "\" = " + value +
                          "); Kelvara uses that value, and it cannot be changed here. Nothing "
                          "was changed");
}

} // namespace

bool RefuseStringUnderPolicy(const char* command, const CString& app, const char* name) {
    CString value;
    if (!setup::ReaderFor(app).ReadPolicyString(name, &value))
        return false;
    ComplainUnderPolicy(command, app, name, value);
    return true;
}

bool RefuseIntUnderPolicy(const char* command, const CString& app, const char* name) {
    unsigned value = 0;
    if (!setup::ReaderFor(app).ReadPolicyInt(name, &value))
        return false;
    ComplainUnderPolicy(command, app, name, UnsignedText(value));
    return true;
}

} // namespace config
