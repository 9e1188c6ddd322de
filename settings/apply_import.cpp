#include "settings/apply_import.h"

namespace settings {

ApplyOutcome ApplyImport(const SettingsStore& store, const Effective& imported) {
    // In the table's order, which the program's two values lead.
    Id ids[kValueCount] = {};
    for (int i = 0; i < kValueCount; ++i)
        ids[i] = kValues[i].id;
    return store.WriteTogether(ids, kValueCount, imported);
}

} // namespace settings
