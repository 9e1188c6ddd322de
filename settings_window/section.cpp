// What the sections share: which origins show their value, the policy's list of names, and the
// message of a value the registry refused to store.
#include "settings_window/section.h"

#include "platform/system_error.h"
#include "platform/winapp.h"
#include "settings/settings_names.h"

namespace settings_window {

bool Usable(settings::Origin origin) {
    return origin == settings::Origin::kStored || origin == settings::Origin::kDefault ||
           origin == settings::Origin::kPolicy;
}

void AddName(CString* list, const char* name) {
    if (!list->IsEmpty())
        *list += ", ";
    *list += name;
}

CString Inserted(const CString& text, const CString& insertion) {
    CString result;
    int copied = 0;
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '%' || text[i + 1] != '1')
            continue;
        result += CString(text.GetString() + copied, static_cast<std::size_t>(i - copied));
        result += insertion;
        copied = i + 2;
        ++i;
    }
    return result + text.Mid(copied);
}

void TellStoreRefused(const CString& app, const char* name) {
    AfxMessageBox(CString("The registry refused to store \"") + name + "\" under " +
                      settings::SectionKeyPath(app) + ": " +
                      platform::SystemErrorText(platform::LastErrorCode()) +
                      " The values before it in the window were stored; check that this "
                      "account may change the key and try again.",
                  kMbIconExclamation);
}

} // namespace settings_window
