// The per-user settings as the launcher reads and writes them: the key layout, defaults, value
// types and an unreachable store, seen through the one reader and the store's writes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/sim/desktop.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

namespace {

constexpr const char kKey[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kSection[] = "Pro Tools Location";

using settings::Origin;

class Store : public ::testing::Test {
protected:
    Store() { m_store.SetRoot("Quorvane Software", "Kelvara"); }

    // The value as the launcher reads it, or the default.
    CString GetString(const char* name, const char* def) const {
        CString value = def;
        m_reader.ReadString(name, &value);
        return value;
    }
    unsigned GetInt(const char* name, unsigned def) const {
        unsigned value = def;
        m_reader.ReadInt(name, &value);
        return value;
    }

    platform::sim::Desktop m_desktop;
    SettingsStore m_store;
    SettingsReader m_reader{"Quorvane Software", "Kelvara", kSection,
                            SettingsReader::MissingKeys::kCreate};
};

TEST_F(Store, FirstReadCreatesTheKeyLayoutButNoValue) {
    CString folder = "dflt";
    EXPECT_EQ(m_reader.ReadString("Program Folder", &folder), Origin::kDefault);
    EXPECT_STREQ(folder.GetString(), "dflt");
    EXPECT_TRUE(m_desktop.KeyExists(kKey));
    EXPECT_EQ(m_desktop.registryWrites, 0);
    EXPECT_EQ(m_desktop.Root().subkeys["software"].subkeys.size(), 1u);
}

// Once the keys exist, every read and write reaches the section in one open with write access;
// the key-by-key steps come in only when that open fails, and then find the same value.
TEST_F(Store, ExistingSectionIsReachedInOneOpen) {
    m_desktop.SetDword(kKey, "Program Delay", 7);
    SettingsReader leaving("Quorvane Software", "Kelvara", kSection);
    auto opens = [&] { return m_desktop.calls[platform::sim::Op::kRegOpen]; };
    auto creates = [&] { return m_desktop.calls[platform::sim::Op::kRegCreate]; };
    struct Access {
        const char* what;
        std::function<bool()> made;
    };
    const Access accesses[] = {
        {"the launcher's read", [&] { return GetInt("Program Delay", 3) == 7u; }},
        {"a report's read",
         [&] {
             unsigned delay = 3;
             return leaving.ReadInt("Program Delay", &delay) == Origin::kStored && delay == 7u;
         }},
        {"a write", [&] { return m_store.WriteInt(kSection, "Program Delay", 7); }},
    };
    for (const Access& access : accesses) {
        SCOPED_TRACE(access.what);
        int opensBefore = opens();
        int createsBefore = creates();
        EXPECT_TRUE(access.made());
        EXPECT_EQ(opens() - opensBefore, 1);
        EXPECT_EQ(creates() - createsBefore, 0);
        // The one open failing: Software and the keys below it, one by one, as on a first run.
        m_desktop.failOnCall[platform::sim::Op::kRegOpen] = opens() + 1;
        EXPECT_TRUE(access.made());
        EXPECT_EQ(m_desktop.faultsFired, &access - accesses + 1);
        EXPECT_GT(opens() + creates() - opensBefore - createsBefore, 3);
    }
}

// Reports and exports read the same values without making a key; only an unreachable Software
// key is a failed read for them.
TEST_F(Store, AReaderThatLeavesMissingKeysCreatesNone) {
    SettingsReader leaving("Quorvane Software", "Kelvara", kSection);
    unsigned delay = 3;
    EXPECT_EQ(leaving.ReadInt("Program Delay", &delay), Origin::kDefault);
    EXPECT_EQ(delay, 3u);
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
    m_desktop.SetDword(kKey, "Program Delay", 7);
    EXPECT_EQ(leaving.ReadInt("Program Delay", &delay), Origin::kStored);
    EXPECT_EQ(delay, 7u);
    m_desktop.softwareUnreachable = true;
    EXPECT_EQ(leaving.ReadInt("Program Delay", &delay), Origin::kUnreadable);
}

TEST_F(Store, NoAccessBeforeTheRootIsSet) {
    SettingsStore unset;
    EXPECT_FALSE(unset.WriteInt(kSection, "Maximize", 1));
    EXPECT_FALSE(unset.InPolicyInt(kSection, "Maximize"));
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
}

TEST_F(Store, WritesTypedValuesThatReadBack) {
    EXPECT_TRUE(m_store.WriteString(kSection, "Program Folder", "D:\\PT\\"));
    EXPECT_TRUE(m_store.WriteInt(kSection, "Program Delay", 0xFFFFFFFFu));
    EXPECT_EQ(m_desktop.Value(kKey, "Program Folder")->type, 1u); // REG_SZ, with its zero byte
    EXPECT_EQ(m_desktop.Value(kKey, "Program Folder")->data,
              platform::sim::Bytes(std::string("D:\\PT\\\0", 7)));
    EXPECT_EQ(m_desktop.Value(kKey, "Program Delay")->type, 4u); // REG_DWORD
    EXPECT_EQ(GetInt("Program Delay", 0), 0xFFFFFFFFu);
    EXPECT_STREQ(GetString("Program Folder", "x").GetString(), "D:\\PT\\");
}

TEST_F(Store, WriteReplacesAValueOfAnotherType) {
    m_desktop.SetString(kKey, "Program Delay", "5");
    EXPECT_TRUE(m_store.WriteInt(kSection, "Program Delay", 5));
    EXPECT_EQ(m_desktop.Dword(kKey, "Program Delay"), 5u);
}

// What a stored value reads as, for values of every shape.
struct ReadCase {
    const char* name;
    std::uint32_t type;
    std::string data;
    const char* asString; // with default "dflt"
    unsigned asInt;       // with default 9
};

class StoredValue : public Store, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StoredValue, ReadsAsStringAndAsInteger) {
    const ReadCase& c = GetParam();
    m_desktop.SetValue(kKey, "V", c.type, platform::sim::Bytes(c.data));
    EXPECT_EQ(std::string(GetString("V", "dflt").GetString()), c.asString);
    EXPECT_EQ(GetInt("V", 9), c.asInt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredValue,
    ::testing::Values(
        ReadCase{"String", 1, std::string("abc\0", 4), "abc", 9},
        ReadCase{"EmptyString", 1, std::string("\0", 1), "", 9}, ReadCase{"NoBytes", 1, "", "", 9},
        ReadCase{"Unterminated", 1, "abc", "abc", 9},
        ReadCase{"StopsAtFirstZero", 1, std::string("ab\0cd\0", 6), "ab", 9},
        ReadCase{"Dword", 4, std::string("\x64\0\0\0", 4), "dflt", 100},
        ReadCase{"DwordAllBitsSet", 4, "\xFF\xFF\xFF\xFF", "dflt", 0xFFFFFFFFu},
        ReadCase{"ShortDword", 4, std::string("\x05\0", 2), "dflt", 9},
        ReadCase{"EightByteInteger", 11, std::string("\x05\0\0\0\0\0\0\0", 8), "dflt", 9},
        ReadCase{"EightBytesAsDword", 4, std::string("\x05\0\0\0\0\0\0\0", 8), "dflt", 9},
        ReadCase{"BinaryOfFourBytes", 3, std::string("\x05\0\0\0", 4), "dflt", 9},
        ReadCase{"ExpandString", 2, std::string("x\0", 2), "dflt", 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, MissingValueGivesTheDefault) {
    EXPECT_STREQ(GetString("Program Executable", "ProTools.exe").GetString(), "ProTools.exe");
    EXPECT_EQ(GetInt("Program Delay", 0), 0u);
}

// Only a value the store failed to deliver counts as unreadable; missing or malformed values are
// told apart from it, and may be replaced by their default.
TEST_F(Store, TellsAFailedReadFromAMissingOrMalformedValue) {
    unsigned number = 4;
    CString text("keep");
    EXPECT_EQ(m_reader.ReadInt("Program Delay", &number), Origin::kDefault);
    m_desktop.SetString(kKey, "Program Delay", "7");
    EXPECT_EQ(m_reader.ReadInt("Program Delay", &number), Origin::kUnusable);
    EXPECT_EQ(m_reader.ReadString("Program Delay", &text), Origin::kStored);
    EXPECT_STREQ(text.GetString(), "7");
    m_desktop.SetDword(kKey, "Program Delay", 7);
    EXPECT_EQ(m_reader.ReadString("Program Delay", &text), Origin::kUnusable);
    EXPECT_EQ(number, 4u) << "a value that was not stored is left untouched";
    m_desktop.failOnCall[platform::sim::Op::kRegQuery] =
        m_desktop.calls[platform::sim::Op::kRegQuery] + 1;
    EXPECT_EQ(m_reader.ReadInt("Program Delay", &number), Origin::kUnreadable);
    EXPECT_EQ(m_reader.ReadInt("Program Delay", &number), Origin::kStored);
    EXPECT_EQ(number, 7u);
    m_desktop.softwareUnreachable = true;
    EXPECT_EQ(m_reader.ReadInt("Program Delay", &number), Origin::kUnreadable);
    EXPECT_EQ(m_reader.ReadString("Program Folder", &text), Origin::kUnreadable);
}

TEST_F(Store, OneMebibyteStringIsReadWhole) {
    std::string big(1 << 20, 'x');
    m_desktop.SetString(kKey, "Program Folder", big);
    EXPECT_EQ(GetString("Program Folder", "").GetLength(), 1 << 20);
}

struct FailureCase {
    const char* name;
    std::function<void(platform::sim::Desktop&)> inject;
    bool valueKept; // false where the injection removes the stored keys themselves
};

class UnusableStore : public Store, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UnusableStore, ReadsGiveDefaultsAndWritesFail) {
    m_desktop.SetDword(kKey, "Program Delay", 7);
    GetParam().inject(m_desktop);
    EXPECT_EQ(GetInt("Program Delay", 3), 3u);
    EXPECT_FALSE(m_store.WriteInt(kSection, "Program Delay", 5));
    EXPECT_STREQ(GetString("Program Folder", "d").GetString(), "d");
    EXPECT_FALSE(m_store.WriteString(kSection, "Program Folder", "x"));
    EXPECT_EQ(m_desktop.Dword(kKey, "Program Delay"),
              GetParam().valueKept ? std::optional<std::uint32_t>(7) : std::nullopt);
    EXPECT_EQ(m_desktop.KeyExists(kKey), GetParam().valueKept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableStore,
    ::testing::Values(
        FailureCase{"SoftwareUnreachable",
                    [](platform::sim::Desktop& d) { d.softwareUnreachable = true; }, true},
        FailureCase{"ReadOnly", [](platform::sim::Desktop& d) { d.registryReadOnly = true; }, true},
        FailureCase{"SoftwareMissing", [](platform::sim::Desktop& d) { d.Root().subkeys.clear(); },
                    false},
        FailureCase{"SectionCannotBeOpened",
                    [](platform::sim::Desktop& d) {
                        d.Root().subkeys["software"].subkeys.clear();
                        d.refuseCreate.insert("quorvane software");
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, SoftwareIsNeverCreated) {
    m_desktop.Root().subkeys.clear();
    m_store.WriteInt(kSection, "Maximize", 1);
    EXPECT_FALSE(m_desktop.KeyExists("Software"));
}

TEST_F(Store, RefusedWriteLeavesTheOldValue) {
    m_desktop.SetDword(kKey, "Maximize", 1);
    m_desktop.refuseWrite.insert("maximize");
    EXPECT_FALSE(m_store.WriteInt(kSection, "Maximize", 0));
    EXPECT_EQ(GetInt("Maximize", 0), 1u);
}

} // namespace
