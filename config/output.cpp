#include "config/output.h"

#include "config/config_resource.h"
#include "model/number_text.h"
#include "model/placement_record.h"
#include "platform/console.h"
#include "platform/string_table.h"
#include "settings/settings_names.h"

namespace config {

CString Text(UINT id, std::initializer_list<const char*> inserts) {
    return platform::FormatText(id, inserts);
}

void Say(const CString& text) {
    platform::WriteStandardOutput(text + "\n");
}

void Complain(const char* command, const CString& message) {
    CString line = command && *command ? Text(IDS_COMPLAINT, {command, message})
                                       : Text(IDS_COMPLAINT_WITHOUT_COMMAND, {message});
    platform::WriteStandardError(line + "\n");
}

void ShowUsage() {
    platform::WriteStandardOutput(
        Text(IDS_USAGE, {SignedText(settings::kMaxDelay), kPlacementFilePath}));
}

void PointToHelp(const CString& suggestion) {
    CString text = suggestion.IsEmpty() ? CString() : suggestion + "\n";
    platform::WriteStandardError(text + Text(IDS_SEE_HELP) + "\n");
}

void ShowCommandUsage(const CString& usage) {
    platform::WriteStandardError(CString("\n") + Text(IDS_COMMAND_USAGE, {usage}));
}

} // namespace config
