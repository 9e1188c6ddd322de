#include "settings/settings_reader.h"

#include "settings/settings_names.h"

#include <cstdlib>
#include <cstring>

namespace settings {

// One value of an open key.

Lookup ReadStringValue(const platform::registry::Key& key, const char* name, CString* value) {
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    platform::registry::Result sized = key.QueryValue(name, &type, nullptr, &size);
    if (sized == platform::registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (sized != platform::registry::Result::kOk)
        return Lookup::kUnreadable;
    if (type != platform::registry::kString)
        return Lookup::kWrongType;
    // One spare zero byte ends a value that was stored without its own.
    char* buffer = static_cast<char*>(std::calloc(std::size_t{size} + 1, 1));
    if (!buffer)
        std::abort();
    std::uint32_t read = size;
    Lookup found = Lookup::kUnreadable;
    platform::registry::Result result = key.QueryValue(name, &type, buffer, &read);
    if (result == platform::registry::Result::kOk && type == platform::registry::kString) {
        *value = CString(buffer, std::strlen(buffer));
        found = Lookup::kStored;
    } else if (result == platform::registry::Result::kOk) {
        found = Lookup::kWrongType; // replaced between the two reads
    } else if (result == platform::registry::Result::kNotFound) {
        found = Lookup::kAbsent;
    }
    std::free(buffer);
    return found;
}

Lookup ReadIntValue(const platform::registry::Key& key, const char* name, unsigned* value) {
    unsigned char bytes[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof bytes;
    platform::registry::Result result = key.QueryValue(name, &type, bytes, &size);
    if (result == platform::registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (result == platform::registry::Result::kFailed)
        return Lookup::kUnreadable;
    if (result != platform::registry::Result::kOk || type != platform::registry::kDword ||
        size != sizeof bytes)
        return Lookup::kWrongType;
    *value = unsigned{bytes[0]} | unsigned{bytes[1]} << 8 | unsigned{bytes[2]} << 16 |
             unsigned{bytes[3]} << 24;
    return Lookup::kStored;
}

// The user's key.

namespace {

// Once the user's keys exist, one open reaches the section with the access the steps below give
// it, at a third of their cost; the steps run only when it fails (the first run, or a store
// that refuses), and so decide what a failure means.
bool OpenExistingSection(const char* vendor, const char* application, const char* section,
                         platform::registry::Key* key) {
    return key->OpenUserKey(CString("Software\\") + vendor + "\\" + application + "\\" + section);
}

} // namespace

bool CreateUserSection(const char* vendor, const char* application, const char* section,
                       platform::registry::Key* key) {
    if (OpenExistingSection(vendor, application, section, key))
        return true;
    platform::registry::Key software;
    platform::registry::Key vendorKey;
    platform::registry::Key applicationKey;
    return software.OpenSoftware() && vendorKey.Create(software, vendor) &&
           applicationKey.Create(vendorKey, application) && key->Create(applicationKey, section);
}

Lookup OpenUserSection(const char* vendor, const char* application, const char* section,
                       platform::registry::Key* key) {
    if (OpenExistingSection(vendor, application, section, key))
        return Lookup::kStored;
    platform::registry::Key software;
    platform::registry::Key vendorKey;
    platform::registry::Key applicationKey;
    if (!software.OpenSoftware())
        return Lookup::kUnreadable;
    if (!vendorKey.OpenForReading(software, vendor) ||
        !applicationKey.OpenForReading(vendorKey, application) ||
        !key->OpenForReading(applicationKey, section))
        return Lookup::kAbsent;
    return Lookup::kStored;
}

CString SectionKeyPath(const char* application) {
    return CString("HKEY_CURRENT_USER\\Software\\") + kVendor + "\\" + application + "\\" +
           kSection;
}

// The administrator's key.

namespace {

bool OpenPolicy(const char* vendor, const char* application, const char* section,
                platform::registry::Key* key) {
    CString path = CString("Software\\Policies\\") + vendor + "\\" + application + "\\" + section;
    return key->OpenMachineForReading(path, platform::registry::MachineView::k64Bit);
}

} // namespace

CString PolicyKeyPath(const char* application) {
    return CString("HKEY_LOCAL_MACHINE\\Software\\Policies\\") + kVendor + "\\" + application +
           "\\" + kSection;
}

Lookup LookUpPolicyString(const char* vendor, const char* application, const char* section,
                          const char* name, CString* value) {
    platform::registry::Key key;
    if (!OpenPolicy(vendor, application, section, &key))
        return Lookup::kAbsent; // no policy key: the common case, not a failure
    return ReadStringValue(key, name, value);
}

Lookup LookUpPolicyInt(const char* vendor, const char* application, const char* section,
                       const char* name, unsigned* value) {
    platform::registry::Key key;
    if (!OpenPolicy(vendor, application, section, &key))
        return Lookup::kAbsent;
    return ReadIntValue(key, name, value);
}

bool ReadPolicyString(const char* vendor, const char* application, const char* section,
                      const char* name, CString* value) {
    return LookUpPolicyString(vendor, application, section, name, value) == Lookup::kStored;
}

bool ReadPolicyInt(const char* vendor, const char* application, const char* section,
                   const char* name, unsigned* value) {
    return LookUpPolicyInt(vendor, application, section, name, value) == Lookup::kStored;
}

} // namespace settings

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
    Lookup policy =
        settings::LookUpPolicyString(m_strVendor, m_strApplication, m_strSection, name, value);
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
    e.maximizeOrigin =
        policyFirst ? ReadIntNoting(settings::kMaximize, &e.maximize, &e.maximizePolicyIgnored)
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
