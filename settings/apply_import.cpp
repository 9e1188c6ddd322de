#include "settings/apply_import.h"

#include "platform/system_error.h"
#include "settings/settings_names.h"

namespace settings {
namespace {

// Each value with the write that stores it.
struct Row {
    const char* name;
    bool (*write)(const SettingsStore& store, const char* name, const ImportedSettings& imported);
};

const Row kRows[] = {
    {kProgramFolder,
     [](const SettingsStore& store, const char* name, const ImportedSettings& imported) {
         return store.WriteString(kSection, name, imported.folder);
     }},
    {kProgramExecutable,
     [](const SettingsStore& store, const char* name, const ImportedSettings& imported) {
         return store.WriteString(kSection, name, imported.exeName);
     }},
    {kProgramDelay,
     [](const SettingsStore& store, const char* name, const ImportedSettings& imported) {
         return store.WriteInt(kSection, name, imported.delay);
     }},
    {kMaximize,
     [](const SettingsStore& store, const char* name, const ImportedSettings& imported) {
         return store.WriteInt(kSection, name, imported.maximize);
     }},
};
constexpr int kCount = sizeof kRows / sizeof kRows[0];

} // namespace

ApplyOutcome ApplyImport(const SettingsStore& store, const ImportedSettings& imported) {
    SettingsStore::RawValue before[kCount];
    for (int i = 0; i < kCount; ++i) {
        if (store.ReadRaw(kSection, kRows[i].name, &before[i]) != SettingsStore::Lookup::kStored)
            return ApplyOutcome{Applied::kNotRead, kRows[i].name, platform::LastErrorCode()};
    }
    for (int i = 0; i < kCount; ++i) {
        if (kRows[i].write(store, kRows[i].name, imported))
            continue;
        // A refused write leaves its value as it was; those before it are put back.
        unsigned error = platform::LastErrorCode();
        bool putBack = true;
        for (int j = i - 1; j >= 0; --j)
            putBack = store.WriteRaw(kSection, kRows[j].name, before[j]) && putBack;
        return ApplyOutcome{putBack ? Applied::kPutBack : Applied::kPutBackFailed, kRows[i].name,
                            error};
    }
    return ApplyOutcome{};
}

} // namespace settings
