// What the sections share: which origins show their value, the policy's list of names, and the
// message of a value the registry refused to store.
#include "settings_window/section.h"

#include "platform/string_table.h"
#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"
#include "settings_window/settings_texts.h"

namespace settings_window {

bool Usable(settings::Origin origin) {
    return origin == settings::Origin::kStored || origin == settings::Origin::kDefault ||
           origin == settings::Origin::kPolicy;
}

void AddName(CString* list, const char* name) {
    *list = list->IsEmpty() ? CString(name) : platform::FormatText(IDS_NAME_LIST, {*list, name});
}

void TellStoreRefused(const CString& app, const char* name) {
    AfxMessageBox(platform::FormatText(IDS_STORE_REFUSED,
                                       {name, settings::SectionKeyPath(app),
                                        platform::SystemErrorText(platform::LastErrorCode())}),
                  kMbIconExclamation);
}

} // namespace settings_window
