// The four settings as Kelvara reads them at start, each with where its value came from.
#pragma once

#include "platform/cstring.h"
#include "settings/settings_reader.h"

namespace settings {

enum class Origin {
    kStored,     // a value of the right type
    kDefault,    // none stored
    kUnusable,   // stored with another type: treated as missing, the default is used
    kUnreadable, // the registry refused the read: the default is used
    kPolicy,     // set by the administrator's policy, which stands above the user's value
};

struct Effective {
    CString folder;
    Origin folderOrigin = Origin::kDefault;
    CString exeName;
    Origin exeOrigin = Origin::kDefault;
    unsigned delay = 0; // as stored; Kelvara counts ClampDelay of it
    Origin delayOrigin = Origin::kDefault;
    unsigned maximize = 0; // non-zero: on
    Origin maximizeOrigin = Origin::kDefault;
};

// The user's own values (or defaults), as an export writes them.
Effective ReadEffective(const SettingsReader& reader);
// What Kelvara uses: for each value the policy's when it sets one (kPolicy), else as above.
Effective ReadEffectiveWithPolicy(const SettingsReader& reader);

} // namespace settings
