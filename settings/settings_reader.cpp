#include "settings/settings_reader.h"

#include "model/number_text.h"
#include "settings/settings_names.h"

namespace settings {

// One value of an open key.

namespace {

// Read as the UTF-16 the registry keeps and converted exactly: a character the ANSI code page
// cannot hold (another tool stored it) reads as '?', which breaks the program rule, so the value
// is not usable and is never turned into another, existing path.
Lookup ReadText(const platform::registry::Key& key, const char* name, CString* value) {
    std::uint32_t type = 0;
    CString text;
    bool exact = true;
    platform::registry::Result result = key.QueryText(name, &type, &text, &exact);
    if (result == platform::registry::Result::kNotFound)
        return Lookup::kAbsent;
    if (result != platform::registry::Result::kOk)
        return Lookup::kUnreadable;
    if (type != platform::registry::kString)
        return Lookup::kWrongType;
    *value = text;
    return Lookup::kStored;
}

Lookup ReadNumber(const platform::registry::Key& key, const char* name, std::uint32_t* value) {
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
    *value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
             std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    return Lookup::kStored;
}

} // namespace

Lookup ReadValue(const platform::registry::Key& key, const char* name, Kind kind, Value* value) {
    return kind == Kind::kText ? ReadText(key, name, &value->text)
                               : ReadNumber(key, name, &value->number);
}

Lookup ReadStringValue(const platform::registry::Key& key, const char* name, CString* value) {
    return ReadText(key, name, value);
}

Setting DefaultOf(Id id) {
    Setting value;
    value.text = RowOf(id).defaultText;
    value.number = RowOf(id).defaultNumber;
    return value;
}

CString ValueText(Id id, const Value& value) {
    return RowOf(id).kind == Kind::kText ? value.text : UnsignedText(value.number);
}

// The user's key.

namespace {

// Once the user's keys exist, one open reaches the section with the access the steps below give
// it, at a third of their cost; the steps run only when it fails (the first run, or a store
// that refuses), and so decide what a failure means.
bool OpenExistingSection(const char* application, platform::registry::Key* key) {
    return key->OpenUserKey(CString("Software\\") + kVendor + "\\" + application + "\\" + kSection);
}

} // namespace

bool CreateUserSection(const char* application, platform::registry::Key* key) {
    if (OpenExistingSection(application, key))
        return true;
    platform::registry::Key software;
    platform::registry::Key vendorKey;
    platform::registry::Key applicationKey;
    return software.OpenSoftware() && vendorKey.Create(software, kVendor) &&
           applicationKey.Create(vendorKey, application) && key->Create(applicationKey, kSection);
}

Lookup OpenUserSection(const char* application, platform::registry::Key* key) {
    if (OpenExistingSection(application, key))
        return Lookup::kStored;
    platform::registry::Key software;
    platform::registry::Key vendorKey;
    platform::registry::Key applicationKey;
    if (!software.OpenSoftware())
        return Lookup::kUnreadable;
    if (!vendorKey.OpenForReading(software, kVendor) ||
        !applicationKey.OpenForReading(vendorKey, application) ||
        !key->OpenForReading(applicationKey, kSection))
        return Lookup::kAbsent;
    return Lookup::kStored;
}

CString SectionKeyPath(const char* application) {
    return CString("HKEY_CURRENT_USER\\Software\\") + kVendor + "\\" + application + "\\" +
           kSection;
}

// The administrator's key.

CString PolicyKeyPath(const char* application) {
    return CString("HKEY_LOCAL_MACHINE\\Software\\Policies\\") + kVendor + "\\" + application +
           "\\" + kSection;
}

Lookup LookUpPolicy(const char* application, Id id, Value* value) {
    CString path = CString("Software\\Policies\\") + kVendor + "\\" + application + "\\" + kSection;
    platform::registry::Key key;
    if (!key.OpenMachineForReading(path, platform::registry::MachineView::k64Bit))
        return Lookup::kAbsent; // no policy key: the common case, not a failure
    return ReadValue(key, NameOf(id), RowOf(id).kind, value);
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

SettingsReader::SettingsReader(const char* application, MissingKeys missingKeys)
    : m_strApplication(application), m_missingKeys(missingKeys) {}

Lookup SettingsReader::OpenSection(platform::registry::Key* key) const {
    if (m_missingKeys == MissingKeys::kLeave)
        return settings::OpenUserSection(m_strApplication, key);
    return settings::CreateUserSection(m_strApplication, key) ? Lookup::kStored
                                                              : Lookup::kUnreadable;
}

settings::Setting SettingsReader::ReadUsersFrom(const platform::registry::Key& section,
                                                Lookup opened, settings::Id id) {
    settings::Setting value = settings::DefaultOf(id);
    Lookup found = opened;
    if (found == Lookup::kStored)
        found =
            settings::ReadValue(section, settings::NameOf(id), settings::RowOf(id).kind, &value);
    value.origin = OriginOf(found);
    return value;
}

settings::Setting SettingsReader::ReadUsers(settings::Id id) const {
    platform::registry::Key key;
    Lookup opened = OpenSection(&key);
    return ReadUsersFrom(key, opened, id);
}

settings::Setting SettingsReader::ReadPolicyFirst(settings::Id id,
                                                  const platform::registry::Key* section) const {
    settings::Setting policy = settings::DefaultOf(id);
    Lookup found = settings::LookUpPolicy(m_strApplication, id, &policy);
    if (found == Lookup::kStored) {
        policy.origin = Origin::kPolicy;
        return policy;
    }
    settings::Setting value =
        section ? ReadUsersFrom(*section, Lookup::kStored, id) : ReadUsers(id);
    value.policyIgnored = found == Lookup::kWrongType;
    return value;
}

settings::Setting SettingsReader::Read(settings::Id id) const {
    return ReadPolicyFirst(id, nullptr);
}

settings::Setting SettingsReader::Read(settings::Id id,
                                       const platform::registry::Key& section) const {
    return ReadPolicyFirst(id, m_missingKeys == MissingKeys::kCreate ? &section : nullptr);
}

settings::Effective SettingsReader::ReadEffective() const {
    settings::Effective read;
    for (const settings::ValueRow& row : settings::kValues)
        read[row.id] = Read(row.id);
    return read;
}

settings::Effective SettingsReader::ReadUsersOwn() const {
    settings::Effective read;
    for (const settings::ValueRow& row : settings::kValues)
        read[row.id] = ReadUsers(row.id);
    return read;
}

bool SettingsReader::ReadPolicy(settings::Id id, settings::Value* value) const {
    return settings::LookUpPolicy(m_strApplication, id, value) == Lookup::kStored;
}
