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

} // namespace settings
