#include "settings/settings_store.h"

#include "platform/buffer.h"
#include "platform/system_error.h"
#include "settings/settings_reader.h"

#include <cstring>

using settings::Id;

void SettingsStore::SetRoot(const char* application) {
    m_strApplication = application;
    m_bRootSet = true;
}

bool SettingsStore::OpenSection(platform::registry::Key* key) const {
    return m_bRootSet && settings::CreateUserSection(m_strApplication, key);
}

bool SettingsStore::InPolicy(Id id) const {
    settings::Value ignored;
    return m_bRootSet && SettingsReader(m_strApplication).ReadPolicy(id, &ignored);
}

bool SettingsStore::Write(Id id, const settings::Value& value) const {
    if (InPolicy(id))
        return true;
    platform::registry::Key key;
    if (!OpenSection(&key))
        return false;
    if (settings::RowOf(id).kind == settings::Kind::kText) {
        auto size = static_cast<std::uint32_t>(std::strlen(value.text) + 1);
        return key.SetValue(settings::NameOf(id), platform::registry::kString, value.text, size);
    }
    const std::uint32_t number = value.number;
    unsigned char bytes[4] = {
        static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
        static_cast<unsigned char>(number >> 16), static_cast<unsigned char>(number >> 24)};
    return key.SetValue(settings::NameOf(id), platform::registry::kDword, bytes, sizeof bytes);
}

settings::ApplyOutcome SettingsStore::WriteTogether(const Id* ids, int count,
                                                    const settings::Effective& values) const {
    {
        // A key that refuses to open for writing refuses every write: nothing is written.
        platform::registry::Key section;
        if (count > 0 && !OpenSection(&section))
            return settings::ApplyOutcome{settings::Applied::kPutBack, settings::NameOf(ids[0]),
                                          platform::LastErrorCode()};
    }
    RawValue before[settings::kValueCount];
    for (int i = 0; i < count; ++i) {
        if (ReadRaw(ids[i], &before[i]) != Lookup::kStored)
            return settings::ApplyOutcome{settings::Applied::kNotRead, settings::NameOf(ids[i]),
                                          platform::LastErrorCode()};
    }
    for (int i = 0; i < count; ++i) {
        if (Write(ids[i], values[ids[i]]))
            continue;
        // A refused write leaves its value as it was; those before it are put back.
        unsigned error = platform::LastErrorCode();
        bool putBack = true;
        for (int j = i - 1; j >= 0; --j)
            putBack = WriteRaw(ids[j], before[j]) && putBack;
        return settings::ApplyOutcome{putBack ? settings::Applied::kPutBack
                                              : settings::Applied::kPutBackFailed,
                                      settings::NameOf(ids[i]), error};
    }
    return settings::ApplyOutcome{};
}

settings::ApplyOutcome SettingsStore::WriteProgram(const CString& folder,
                                                   const CString& exeName) const {
    settings::Effective program;
    program[Id::kFolder].text = folder;
    program[Id::kExecutable].text = exeName;
    return WriteTogether(settings::kProgram, 2, program);
}

namespace {

// A text value's bytes read through the A call are its look-alike when the code page cannot hold
// it exactly: then its UTF-16 bytes stand in their place.
SettingsStore::Lookup ReadWideWhenNotExact(const platform::registry::Key& key, const char* name,
                                           SettingsStore::RawValue* value) {
    std::uint32_t type = 0;
    CString text;
    bool exact = true;
    if (key.QueryText(name, &type, &text, &exact) != platform::registry::Result::kOk ||
        type != value->type)
        return settings::Lookup::kUnreadable; // changed between the reads
    if (exact)
        return settings::Lookup::kStored;
    CString bytes;
    if (key.QueryWideBytes(name, &type, &bytes) != platform::registry::Result::kOk ||
        type != value->type)
        return settings::Lookup::kUnreadable;
    value->data = bytes;
    value->wide = true;
    return settings::Lookup::kStored;
}

// The value as the open section holds it, of any type, or its absence.
SettingsStore::Lookup ReadRawFrom(const platform::registry::Key& key, Id id,
                                  SettingsStore::RawValue* value) {
    using Lookup = SettingsStore::Lookup;
    using RawValue = SettingsStore::RawValue;
    const char* name = settings::NameOf(id);
    // Sized first, then read; a value that grows in between is read again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        platform::registry::Result sized = key.QueryValue(name, &type, nullptr, &size);
        if (sized == platform::registry::Result::kNotFound) {
            *value = RawValue{};
            return Lookup::kStored;
        }
        if (sized != platform::registry::Result::kOk)
            return Lookup::kUnreadable;
        platform::Buffer<char> buffer(std::size_t{size} + 1);
        std::uint32_t read = size;
        platform::registry::Result result = key.QueryValue(name, &type, buffer.Get(), &read);
        if (result == platform::registry::Result::kOk) {
            value->present = true;
            value->type = type;
            value->data = CString(buffer.Get(), read);
            value->wide = false;
            if (type == platform::registry::kString || type == platform::registry::kExpandString)
                return ReadWideWhenNotExact(key, name, value);
            return Lookup::kStored;
        }
        if (result != platform::registry::Result::kMoreData)
            return Lookup::kUnreadable;
    }
    return Lookup::kUnreadable;
}

} // namespace

SettingsStore::Lookup SettingsStore::ReadRaw(Id id, RawValue* value) const {
    platform::registry::Key key;
    if (!OpenSection(&key))
        return settings::Lookup::kUnreadable;
    return ReadRawFrom(key, id, value);
}

settings::Setting SettingsStore::ReadWithRaw(const SettingsReader& reader, Id id, RawValue* raw,
                                             Lookup* rawFound) const {
    platform::registry::Key key;
    if (!OpenSection(&key)) {
        *rawFound = Lookup::kUnreadable;
        return reader.Read(id);
    }
    *rawFound = ReadRawFrom(key, id, raw);
    return reader.Read(id, key);
}

bool SettingsStore::WriteRaw(Id id, const RawValue& value) const {
    platform::registry::Key key;
    if (!OpenSection(&key))
        return false;
    if (!value.present)
        return key.DeleteValue(settings::NameOf(id));
    if (value.wide)
        return key.SetWideValue(settings::NameOf(id), value.type, value.data);
    return key.SetValue(settings::NameOf(id), value.type, value.data.GetString(),
                        static_cast<std::uint32_t>(value.data.GetLength()));
}

namespace {

bool SameRaw(const SettingsStore::RawValue& a, const SettingsStore::RawValue& b) {
    return a.present == b.present &&
           (!a.present || (a.type == b.type && a.wide == b.wide && a.data == b.data));
}

} // namespace

bool SettingsStore::HoldsValue(Id id, const RawValue& raw, const settings::Value& value) {
    if (!raw.present || raw.wide)
        return false; // a text the code page cannot hold is no value Kelvara could have read
    if (settings::RowOf(id).kind == settings::Kind::kText)
        return raw.type == platform::registry::kString &&
               std::strcmp(CString(raw.data.GetString()).GetString(), value.text) == 0;
    if (raw.type != platform::registry::kDword || raw.data.GetLength() != 4)
        return false;
    auto byte = [&](int i) { return std::uint32_t{static_cast<unsigned char>(raw.data[i])}; };
    return (byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24) == value.number;
}

bool SettingsStore::Holds(Id id, const RawValue& read) const {
    RawValue now;
    return ReadRaw(id, &now) == Lookup::kStored && SameRaw(now, read);
}

SettingsStore::WriteBack SettingsStore::WriteValueBack(Id id, const RawValue& read,
                                                       const settings::Value& value) const {
    if (HoldsValue(id, read, value))
        return WriteBack::kSame;
    RawValue now;
    if (ReadRaw(id, &now) != Lookup::kStored)
        return WriteBack::kFailed;
    if (!SameRaw(now, read))
        return WriteBack::kOvertaken;
    return Write(id, value) ? WriteBack::kWritten : WriteBack::kFailed;
}
