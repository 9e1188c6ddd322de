#include "settings/effective_settings.h"

#include "settings/settings_names.h"

namespace settings {
namespace {

Origin OriginOf(SettingsStore::Lookup lookup) {
    switch (lookup) {
    case SettingsStore::Lookup::kStored:
        return Origin::kStored;
    case SettingsStore::Lookup::kAbsent:
        return Origin::kDefault;
    case SettingsStore::Lookup::kWrongType:
        return Origin::kUnusable;
    case SettingsStore::Lookup::kUnreadable:
        break;
    }
    return Origin::kUnreadable;
}

} // namespace

Effective ReadEffective(const SettingsReader& reader) {
    Effective e;
    e.folder = kDefaultFolder;
    e.folderOrigin = OriginOf(reader.ReadString(kProgramFolder, &e.folder));
    e.exeName = kDefaultExecutable;
    e.exeOrigin = OriginOf(reader.ReadString(kProgramExecutable, &e.exeName));
    e.delay = kDefaultDelay;
    e.delayOrigin = OriginOf(reader.ReadInt(kProgramDelay, &e.delay));
    e.maximize = kDefaultMaximize;
    e.maximizeOrigin = OriginOf(reader.ReadInt(kMaximize, &e.maximize));
    return e;
}

Effective ReadEffectiveWithPolicy(const SettingsReader& reader) {
    // Each value as the launcher's store reads it: the policy first, the user's only without it.
    Effective e;
    if (reader.ReadPolicyString(kProgramFolder, &e.folder)) {
        e.folderOrigin = Origin::kPolicy;
    } else {
        e.folder = kDefaultFolder;
        e.folderOrigin = OriginOf(reader.ReadString(kProgramFolder, &e.folder));
    }
    if (reader.ReadPolicyString(kProgramExecutable, &e.exeName)) {
        e.exeOrigin = Origin::kPolicy;
    } else {
        e.exeName = kDefaultExecutable;
        e.exeOrigin = OriginOf(reader.ReadString(kProgramExecutable, &e.exeName));
    }
    if (reader.ReadPolicyInt(kProgramDelay, &e.delay)) {
        e.delayOrigin = Origin::kPolicy;
    } else {
        e.delay = kDefaultDelay;
        e.delayOrigin = OriginOf(reader.ReadInt(kProgramDelay, &e.delay));
    }
    if (reader.ReadPolicyInt(kMaximize, &e.maximize)) {
        e.maximizeOrigin = Origin::kPolicy;
    } else {
        e.maximize = kDefaultMaximize;
        e.maximizeOrigin = OriginOf(reader.ReadInt(kMaximize, &e.maximize));
    }
    return e;
}

} // namespace settings
