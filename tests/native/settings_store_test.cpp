// The per-user settings store: its key layout, defaults, value types and an unreachable store.
#include <gtest/gtest.h>

#include "settings/settings_store.h"
#include "platform/sim/desktop.h"

namespace {

constexpr const char kKey[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kSection[] = "Pro Tools Location";

class Store : public ::testing::Test {
protected:
    Store() { m_store.SetRoot("Quorvane Software", "Kelvara"); }

    platform::sim::Desktop m_desktop;
    SettingsStore m_store;
};

TEST_F(Store, FirstReadCreatesTheKeyLayoutButNoValue) {
    EXPECT_STREQ(m_store.GetString(kSection, "Program Folder", "dflt").GetString(), "dflt");
    EXPECT_TRUE(m_desktop.KeyExists(kKey));
    EXPECT_EQ(m_desktop.registryWrites, 0);
    EXPECT_EQ(m_desktop.Root().subkeys["software"].subkeys.size(), 1u);
}

TEST_F(Store, NoAccessBeforeTheRootIsSet) {
    SettingsStore unset;
    EXPECT_EQ(unset.GetInt(kSection, "Maximize", 7), 7u);
    EXPECT_FALSE(unset.WriteInt(kSection, "Maximize", 1));
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
}

TEST_F(Store, WritesTypedValuesThatReadBack) {
    EXPECT_TRUE(m_store.WriteString(kSection, "Program Folder", "D:\\PT\\"));
    EXPECT_TRUE(m_store.WriteInt(kSection, "Program Delay", 0xFFFFFFFFu));
    EXPECT_EQ(m_desktop.Value(kKey, "Program Folder")->type, 1u); // REG_SZ, with its zero byte
    EXPECT_EQ(m_desktop.Value(kKey, "Program Folder")->data,
              platform::sim::Bytes(std::string("D:\\PT\\\0", 7)));
    EXPECT_EQ(m_desktop.Value(kKey, "Program Delay")->type, 4u); // REG_DWORD
    EXPECT_EQ(m_store.GetInt(kSection, "Program Delay", 0), 0xFFFFFFFFu);
    EXPECT_STREQ(m_store.GetString(kSection, "Program Folder", "x").GetString(), "D:\\PT\\");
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
    EXPECT_EQ(std::string(m_store.GetString(kSection, "V", "dflt").GetString()), c.asString);
    EXPECT_EQ(m_store.GetInt(kSection, "V", 9), c.asInt);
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
    EXPECT_STREQ(m_store.GetString(kSection, "Program Executable", "ProTools.exe").GetString(),
                 "ProTools.exe");
    EXPECT_EQ(m_store.GetInt(kSection, "Program Delay", 0), 0u);
}

// Only a value the store failed to deliver counts as unreadable; missing or malformed values are
// told apart from it, and may be replaced by their default.
TEST_F(Store, TellsAFailedReadFromAMissingOrMalformedValue) {
    using Lookup = SettingsStore::Lookup;
    unsigned number = 4;
    CString text("keep");
    EXPECT_EQ(m_store.ReadInt(kSection, "Program Delay", &number), Lookup::kAbsent);
    m_desktop.SetString(kKey, "Program Delay", "7");
    EXPECT_EQ(m_store.ReadInt(kSection, "Program Delay", &number), Lookup::kWrongType);
    EXPECT_EQ(m_store.ReadString(kSection, "Program Delay", &text), Lookup::kStored);
    EXPECT_STREQ(text.GetString(), "7");
    m_desktop.SetDword(kKey, "Program Delay", 7);
    EXPECT_EQ(m_store.ReadString(kSection, "Program Delay", &text), Lookup::kWrongType);
    EXPECT_EQ(number, 4u) << "a value that was not stored is left untouched";
    m_desktop.failOnCall[platform::sim::Op::kRegQuery] =
        m_desktop.calls[platform::sim::Op::kRegQuery] + 1;
    EXPECT_EQ(m_store.ReadInt(kSection, "Program Delay", &number), Lookup::kUnreadable);
    EXPECT_EQ(m_store.ReadInt(kSection, "Program Delay", &number), Lookup::kStored);
    EXPECT_EQ(number, 7u);
    m_desktop.softwareUnreachable = true;
    EXPECT_EQ(m_store.ReadInt(kSection, "Program Delay", &number), Lookup::kUnreadable);
    EXPECT_EQ(m_store.ReadString(kSection, "Program Folder", &text), Lookup::kUnreadable);
}

TEST_F(Store, OneMebibyteStringIsReadWhole) {
    std::string big(1 << 20, 'x');
    m_desktop.SetString(kKey, "Program Folder", big);
    EXPECT_EQ(m_store.GetString(kSection, "Program Folder", "").GetLength(), 1 << 20);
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
    EXPECT_EQ(m_store.GetInt(kSection, "Program Delay", 3), 3u);
    EXPECT_FALSE(m_store.WriteInt(kSection, "Program Delay", 5));
    EXPECT_STREQ(m_store.GetString(kSection, "Program Folder", "d").GetString(), "d");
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
    EXPECT_EQ(m_store.GetInt(kSection, "Maximize", 0), 1u);
}

} // namespace
