// The four settings as Kelvara uses them, each with where its value came from: what
// SettingsReader (settings/settings_reader.h) hands back.
#pragma once

#include "platform/cstring.h"

namespace settings {

enum class Origin {
    kStored,     // a value of the right type
    kDefault,    // none stored
    kUnusable,   // stored with another type: treated as missing, the default is used
    kUnreadable, // the registry refused the read: the default is used
    kPolicy,     // set by the administrator's policy, which stands above the user's value
};
// Tables with a word per origin are checked against this; keep it after the last origin.
constexpr int kOriginCount = static_cast<int>(Origin::kPolicy) + 1;

struct Effective {
    CString folder;
    Origin folderOrigin = Origin::kDefault;
    CString exeName;
    Origin exeOrigin = Origin::kDefault;
    unsigned delay = 0; // as stored; Kelvara counts ClampDelay of it
    Origin delayOrigin = Origin::kDefault;
    unsigned maximize = 0; // non-zero: on
    Origin maximizeOrigin = Origin::kDefault;
    // The policy holds the value with the wrong type: it was ignored, and the origin above is
    // the user's.
    bool folderPolicyIgnored = false;
    bool exePolicyIgnored = false;
    bool delayPolicyIgnored = false;
    bool maximizePolicyIgnored = false;
};

} // namespace settings
