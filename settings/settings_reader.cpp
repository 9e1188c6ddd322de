#include "settings/settings_reader.h"

#include "settings/policy.h"
#include "settings/settings_names.h"
#include "settings/user_section.h"

namespace {

using settings::Lookup;
using settings::Origin;

Origin OriginOf(Lookup lookup) {
    switch (lookup) {
    case Lookup::kStored:
        return Origin::kStored;
    case Lookup::kAbsent:
        return Origin::kDefault;
    case Lookup::kWrongType:
        return Origin::kUnusable;
    case Lookup::kUnreadable:
        break;
    }
    return Origin::kUnreadable;
}

} // namespace

SettingsReader::SettingsReader(const char* vendor, const char* application, const char* section,
                               MissingKeys missingKeys)
    : m_strVendor(vendor), m_strApplication(application), m_strSection(section),
      m_missingKeys(missingKeys) {}

Lookup SettingsReader::OpenSection(platform::registry::Key* key) const {
    if (m_missingKeys == MissingKeys::kLeave)
        return settings::OpenUserSection(m_strVendor, m_strApplication, m_strSection, key);
    return settings::CreateUserSection(m_strVendor, m_strApplication, m_strSection, key)
               ? Lookup::kStored
               : Lookup::kUnreadable;
}

Origin SettingsReader::ReadUsersString(const char* name, CString* value) const {
    platform::registry::Key key;
    Lookup opened = OpenSection(&key);
    return OriginOf(opened == Lookup::kStored ? settings::ReadStringValue(key, name, value)
                                              : opened);
}

Origin SettingsReader::ReadUsersInt(const char* name, unsigned* value) const {
    platform::registry::Key key;
    Lookup opened = OpenSection(&key);
    return OriginOf(opened == Lookup::kStored ? settings::ReadIntValue(key, name, value) : opened);
}

Origin SettingsReader::ReadString(const char* name, CString* value) const {
    if (ReadPolicyString(name, value))
        return Origin::kPolicy;
    return ReadUsersString(name, value);
}

Origin SettingsReader::ReadInt(const char* name, unsigned* value) const {
    if (ReadPolicyInt(name, value))
        return Origin::kPolicy;
    return ReadUsersInt(name, value);
}

Origin SettingsReader::ReadStringNoting(const char* name, CString* value,
                                        bool* policyIgnored) const {
    Lookup policy = settings::LookUpPolicyString(m_strVendor, m_strApplication, m_strSection, name,
                                                 value);
    if (policy == Lookup::kStored)
        return Origin::kPolicy;
    *policyIgnored = policy == Lookup::kWrongType;
    return ReadUsersString(name, value);
}

Origin SettingsReader::ReadIntNoting(const char* name, unsigned* value, bool* policyIgnored) const {
    Lookup policy =
        settings::LookUpPolicyInt(m_strVendor, m_strApplication, m_strSection, name, value);
    if (policy == Lookup::kStored)
        return Origin::kPolicy;
    *policyIgnored = policy == Lookup::kWrongType;
    return ReadUsersInt(name, value);
}

settings::Effective SettingsReader::ReadFour(bool policyFirst) const {
    settings::Effective e;
    e.folder = settings::kDefaultFolder;
    e.folderOrigin =
        policyFirst ? ReadStringNoting(settings::kProgramFolder, &e.folder, &e.folderPolicyIgnored)
                    : ReadUsersString(settings::kProgramFolder, &e.folder);
    e.exeName = settings::kDefaultExecutable;
    e.exeOrigin = policyFirst ? ReadStringNoting(settings::kProgramExecutable, &e.exeName,
                                                 &e.exePolicyIgnored)
                              : ReadUsersString(settings::kProgramExecutable, &e.exeName);
    e.delay = settings::kDefaultDelay;
    e.delayOrigin = policyFirst
                        ? ReadIntNoting(settings::kProgramDelay, &e.delay, &e.delayPolicyIgnored)
                        : ReadUsersInt(settings::kProgramDelay, &e.delay);
    e.maximize = settings::kDefaultMaximize;
    e.maximizeOrigin = policyFirst
                           ? ReadIntNoting(settings::kMaximize, &e.maximize,
                                           &e.maximizePolicyIgnored)
                           : ReadUsersInt(settings::kMaximize, &e.maximize);
    return e;
}

settings::Effective SettingsReader::ReadEffective() const {
    return ReadFour(true);
}

settings::Effective SettingsReader::ReadUsersOwn() const {
    return ReadFour(false);
}

bool SettingsReader::ReadPolicyString(const char* name, CString* value) const {
    return settings::ReadPolicyString(m_strVendor, m_strApplication, m_strSection, name, value);
}

bool SettingsReader::ReadPolicyInt(const char* name, unsigned* value) const {
    return settings::ReadPolicyInt(m_strVendor, m_strApplication, m_strSection, name, value);
}
