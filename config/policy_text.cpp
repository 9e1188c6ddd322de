#include "config/policy_text.h"

#include "config/config_resource.h"
#include "config/output.h"
#include "settings/settings_reader.h"
#include "setup/app_settings.h"

namespace config {
namespace {

void ComplainUnderPolicy(const char* command, const CString& app, const char* name,
                         const CString& value) {
    Complain(command, Text(IDS_SET_BY_POLICY, {name, settings::PolicyKeyPath(app), value}));
}

} // namespace

bool RefuseUnderPolicy(const char* command, const CString& app, settings::Id id) {
    settings::Value value;
    if (!setup::ReaderFor(app).ReadPolicy(id, &value))
        return false;
    ComplainUnderPolicy(command, app, settings::NameOf(id), settings::ValueText(id, value));
    return true;
}

} // namespace config
