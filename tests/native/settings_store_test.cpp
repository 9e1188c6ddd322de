// The per-user settings as the launcher reads and writes them: the key layout, defaults, value
// types and an unreachable store, seen through the one reader and the store's writes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/sim/desktop.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"

namespace {

constexpr const char kKey[] = "Software\\Quorvane Software\\Kelvara\\Pro Tools Location";

using settings::Id;
using settings::Origin;

settings::Value Text(const char* text) {
    settings::Value value;
    value.text = text;
    return value;
}

settings::Value Number(std::uint32_t number) {
    settings::Value value;
    value.number = number;
    return value;
}

class Store : public ::testing::Test {
protected:
    Store() { m_store.SetRoot("Kelvara"); }

    // The value as the launcher reads it: the stored one, or the table's default.
    CString GetString(Id id) const { return m_reader.Read(id).text; }
    unsigned GetInt(Id id) const { return m_reader.Read(id).number; }

    platform::sim::Desktop m_desktop;
    SettingsStore m_store;
    SettingsReader m_reader{"Kelvara", SettingsReader::MissingKeys::kCreate};
};

TEST_F(Store, FirstReadCreatesTheKeyLayoutButNoValue) {
    settings::Setting folder = m_reader.Read(Id::kFolder);
    EXPECT_EQ(folder.origin, Origin::kDefault);
    EXPECT_STREQ(folder.text.GetString(), "C:\\Program Files\\Digidesign\\Pro Tools\\");
    EXPECT_TRUE(m_desktop.KeyExists(kKey));
    EXPECT_EQ(m_desktop.registryWrites, 0);
    EXPECT_EQ(m_desktop.Root().subkeys["software"].subkeys.size(), 1u);
}

// Once the keys exist, every read and write reaches the section in one open with write access;
// the key-by-key steps come in only when that open fails, and then find the same value.
TEST_F(Store, ExistingSectionIsReachedInOneOpen) {
    m_desktop.SetDword(kKey, "Program Delay", 7);
    SettingsReader leaving("Kelvara");
    auto opens = [&] { return m_desktop.calls[platform::sim::Op::kRegOpen]; };
    auto creates = [&] { return m_desktop.calls[platform::sim::Op::kRegCreate]; };
    struct Access {
        const char* what;
        std::function<bool()> made;
    };
    const Access accesses[] = {
        {"the launcher's read", [&] { return GetInt(Id::kDelay) == 7u; }},
        {"a report's read",
         [&] {
             settings::Setting delay = leaving.Read(Id::kDelay);
             return delay.origin == Origin::kStored && delay.number == 7u;
         }},
        {"a write",
         [&] {
             settings::Value value;
             value.number = 7;
             return m_store.Write(Id::kDelay, value);
         }},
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
    SettingsReader leaving("Kelvara");
    EXPECT_EQ(leaving.Read(Id::kDelay).origin, Origin::kDefault);
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
    m_desktop.SetDword(kKey, "Program Delay", 7);
    EXPECT_EQ(leaving.Read(Id::kDelay).origin, Origin::kStored);
    EXPECT_EQ(leaving.Read(Id::kDelay).number, 7u);
    m_desktop.softwareUnreachable = true;
    EXPECT_EQ(leaving.Read(Id::kDelay).origin, Origin::kUnreadable);
}

TEST_F(Store, NoAccessBeforeTheRootIsSet) {
    SettingsStore unset;
    EXPECT_FALSE(unset.Write(Id::kMaximize, Number(1)));
    EXPECT_FALSE(unset.InPolicy(Id::kMaximize));
    EXPECT_FALSE(m_desktop.KeyExists("Software\\Quorvane Software"));
}

TEST_F(Store, WritesTypedValuesThatReadBack) {
    EXPECT_TRUE(m_store.Write(Id::kFolder, Text("D:\\PT\\")));
    EXPECT_TRUE(m_store.Write(Id::kDelay, Number(0xFFFFFFFFu)));
    EXPECT_EQ(m_desktop.Value(kKey, "Program Folder")->type, 1u); // REG_SZ, with its zero byte
    EXPECT_EQ(m_desktop.Value(kKey, "Program Folder")->data,
              platform::sim::Bytes(std::string("D:\\PT\\\0", 7)));
    EXPECT_EQ(m_desktop.Value(kKey, "Program Delay")->type, 4u); // REG_DWORD
    EXPECT_EQ(GetInt(Id::kDelay), 0xFFFFFFFFu);
    EXPECT_STREQ(GetString(Id::kFolder).GetString(), "D:\\PT\\");
}

TEST_F(Store, WriteReplacesAValueOfAnotherType) {
    m_desktop.SetString(kKey, "Program Delay", "5");
    EXPECT_TRUE(m_store.Write(Id::kDelay, Number(5)));
    EXPECT_EQ(m_desktop.Dword(kKey, "Program Delay"), 5u);
}

// What a stored value reads as, for values of every shape: the same bytes stored as a text value
// (the folder) and as a number (the delay); null or 9 where the value is unusable and the
// default is read instead.
struct ReadCase {
    const char* name;
    std::uint32_t type;
    std::string data;
    const char* asString; // null: unusable
    unsigned asInt;       // 9: unusable
};

class StoredValue : public Store, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(StoredValue, ReadsAsStringAndAsInteger) {
    const ReadCase& c = GetParam();
    m_desktop.SetValue(kKey, "Program Folder", c.type, platform::sim::Bytes(c.data));
    m_desktop.SetValue(kKey, "Program Delay", c.type, platform::sim::Bytes(c.data));
    settings::Setting text = m_reader.Read(Id::kFolder);
    settings::Setting number = m_reader.Read(Id::kDelay);
    EXPECT_EQ(text.origin, c.asString ? Origin::kStored : Origin::kUnusable);
    if (c.asString) {
        EXPECT_EQ(std::string(text.text.GetString()), c.asString);
    }
    EXPECT_EQ(number.origin, c.asInt != 9 ? Origin::kStored : Origin::kUnusable);
    EXPECT_EQ(number.number, c.asInt != 9 ? c.asInt : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredValue,
    ::testing::Values(
        ReadCase{"String", 1, std::string("abc\0", 4), "abc", 9},
        ReadCase{"EmptyString", 1, std::string("\0", 1), "", 9}, ReadCase{"NoBytes", 1, "", "", 9},
        ReadCase{"Unterminated", 1, "abc", "abc", 9},
        ReadCase{"StopsAtFirstZero", 1, std::string("ab\0cd\0", 6), "ab", 9},
        ReadCase{"Dword", 4, std::string("\x64\0\0\0", 4), nullptr, 100},
        ReadCase{"DwordAllBitsSet", 4, "\xFF\xFF\xFF\xFF", nullptr, 0xFFFFFFFFu},
        ReadCase{"ShortDword", 4, std::string("\x05\0", 2), nullptr, 9},
        ReadCase{"EightByteInteger", 11, std::string("\x05\0\0\0\0\0\0\0", 8), nullptr, 9},
        ReadCase{"EightBytesAsDword", 4, std::string("\x05\0\0\0\0\0\0\0", 8), nullptr, 9},
        ReadCase{"BinaryOfFourBytes", 3, std::string("\x05\0\0\0", 4), nullptr, 9},
        ReadCase{"ExpandString", 2, std::string("x\0", 2), nullptr, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, MissingValueGivesTheDefault) {
    EXPECT_STREQ(GetString(Id::kExecutable).GetString(), "ProTools.exe");
    EXPECT_EQ(GetInt(Id::kDelay), 0u);
    EXPECT_EQ(GetInt(Id::kMaximize), 0u);
}

// Only a value the store failed to deliver counts as unreadable; missing or malformed values are
// told apart from it, and may be replaced by their default.
TEST_F(Store, TellsAFailedReadFromAMissingOrMalformedValue) {
    EXPECT_EQ(m_reader.Read(Id::kDelay).origin, Origin::kDefault);
    m_desktop.SetString(kKey, "Program Delay", "7");
    EXPECT_EQ(m_reader.Read(Id::kDelay).origin, Origin::kUnusable);
    EXPECT_EQ(m_reader.Read(Id::kDelay).number, 0u) << "an unusable value reads as the default";
    m_desktop.SetDword(kKey, "Program Folder", 7);
    EXPECT_EQ(m_reader.Read(Id::kFolder).origin, Origin::kUnusable);
    m_desktop.SetDword(kKey, "Program Delay", 7);
    m_desktop.failOnCall[platform::sim::Op::kRegQuery] =
        m_desktop.calls[platform::sim::Op::kRegQuery] + 1;
    EXPECT_EQ(m_reader.Read(Id::kDelay).origin, Origin::kUnreadable);
    settings::Setting again = m_reader.Read(Id::kDelay);
    EXPECT_EQ(again.origin, Origin::kStored);
    EXPECT_EQ(again.number, 7u);
    m_desktop.softwareUnreachable = true;
    EXPECT_EQ(m_reader.Read(Id::kDelay).origin, Origin::kUnreadable);
    EXPECT_EQ(m_reader.Read(Id::kFolder).origin, Origin::kUnreadable);
}

TEST_F(Store, OneMebibyteStringIsReadWhole) {
    std::string big(1 << 20, 'x');
    m_desktop.SetString(kKey, "Program Folder", big);
    EXPECT_EQ(GetString(Id::kFolder).GetLength(), 1 << 20);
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
    EXPECT_NE(m_reader.Read(Id::kDelay).origin, Origin::kStored);
    EXPECT_EQ(GetInt(Id::kDelay), 0u);
    EXPECT_FALSE(m_store.Write(Id::kDelay, Number(5)));
    EXPECT_NE(m_reader.Read(Id::kFolder).origin, Origin::kStored);
    EXPECT_FALSE(m_store.Write(Id::kFolder, Text("x")));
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
                        // Software itself remains, so this is not the missing Software of the case
                        // before: the walk fails one step further down, where the company's key
                        // would have to be created. Refused names are given in lower case.
                        d.Root().subkeys["software"].subkeys.clear();
                        d.refuseCreate.insert("quorvane software");
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, SoftwareIsNeverCreated) {
    m_desktop.Root().subkeys.clear();
    m_store.Write(Id::kMaximize, Number(1));
    EXPECT_FALSE(m_desktop.KeyExists("Software"));
}

TEST_F(Store, RefusedWriteLeavesTheOldValue) {
    m_desktop.SetDword(kKey, "Maximize", 1);
    m_desktop.refuseWrite.insert("maximize");
    EXPECT_FALSE(m_store.Write(Id::kMaximize, Number(0)));
    EXPECT_EQ(GetInt(Id::kMaximize), 1u);
}

} // namespace

// --- the program: folder and executable written as one

struct ProgramWriteCase {
    const char* name;
    bool storedBefore;     // a program was stored before the write
    platform::sim::Op op;  // the operation that fails
    int failingCall;       // which of its calls from the write's start (0: none fails)
    bool refuseExecutable; // the registry refuses every write of the executable
    settings::Applied applied;
    const char* refused; // the value the outcome names, or null
    bool readOnly = false; // the registry opens the user's keys for reading only
};

class ProgramWrite : public Store, public ::testing::WithParamInterface<ProgramWriteCase> {};

TEST_P(ProgramWrite, StoresBothOrLeavesWhatWasThere) {
    const ProgramWriteCase& c = GetParam();
    if (c.storedBefore) {
        m_desktop.SetString(kKey, "Program Folder", "X:\\Before\\");
        m_desktop.SetString(kKey, "Program Executable", "ProTools.exe");
    } else {
        m_desktop.SetDword(kKey, "Program Delay", 0); // the key, with no program in it
    }
    auto folderBefore = m_desktop.String(kKey, "Program Folder");
    auto exeBefore = m_desktop.String(kKey, "Program Executable");
    if (c.failingCall > 0)
        m_desktop.failOnCall = {{c.op, m_desktop.calls[c.op] + c.failingCall}};
    if (c.refuseExecutable)
        m_desktop.refuseWrite.insert("program executable");
    m_desktop.registryReadOnly = c.readOnly;
    settings::ApplyOutcome written = m_store.WriteProgram("D:\\New\\", "ProToolsLE.exe");
    m_desktop.failOnCall.clear();
    m_desktop.refuseWrite.clear();
    m_desktop.registryReadOnly = false;
    EXPECT_EQ(written.applied, c.applied);
    EXPECT_STREQ(written.refused, c.refused);
    if (c.applied == settings::Applied::kAll) {
        EXPECT_EQ(m_desktop.String(kKey, "Program Folder"), "D:\\New\\");
        EXPECT_EQ(m_desktop.String(kKey, "Program Executable"), "ProToolsLE.exe");
        return;
    }
    if (c.applied != settings::Applied::kNotRead) {
        EXPECT_EQ(written.error, 5u) << "the system's code for the refusal";
    }
    EXPECT_EQ(m_desktop.String(kKey, "Program Executable"), exeBefore);
    EXPECT_EQ(m_desktop.String(kKey, "Program Folder"),
              c.applied == settings::Applied::kPutBackFailed
                  ? std::optional<std::string>("D:\\New\\")
                  : folderBefore);
}

using platform::sim::Op;
using settings::Applied;
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramWrite,
    ::testing::Values(
        ProgramWriteCase{"BothStored", true, Op::kRegSet, 0, false, Applied::kAll, nullptr},
        ProgramWriteCase{"FolderRefused", true, Op::kRegSet, 1, false, Applied::kPutBack,
                         "Program Folder"},
        ProgramWriteCase{"ExecutableRefusedFolderPutBack", true, Op::kRegSet, 2, false,
                         Applied::kPutBack, "Program Executable"},
        ProgramWriteCase{"ExecutableRefusedNewFolderRemoved", false, Op::kRegSet, 2, false,
                         Applied::kPutBack, "Program Executable"},
        // The folder's write, the executable's (refused), then putting the folder back, refused.
        ProgramWriteCase{"PuttingTheFolderBackRefusedToo", true, Op::kRegSet, 3, true,
                         Applied::kPutBackFailed, "Program Executable"},
        // The key refuses to open for writing: nothing is written, the first value is named.
        ProgramWriteCase{"KeyRefusesWrites", true, Op::kRegOpen, 0, false, Applied::kPutBack,
                         "Program Folder", true},
        // The values as they were cannot be read: nothing is written at all.
        ProgramWriteCase{"OldFolderUnreadable", true, Op::kRegQuery, 1, false, Applied::kNotRead,
                         "Program Folder"},
        // The folder's size, its bytes and its text as UTF-16 are read, then the executable's.
        ProgramWriteCase{"OldExecutableUnreadable", true, Op::kRegQuery, 4, false,
                         Applied::kNotRead, "Program Executable"}),
    [](const auto& info) { return std::string(info.param.name); });

// The launcher's first look at a value, for its write-back: as the user's key holds it and as the
// run uses it (the policy first), both from one open of the user's key.
struct RawReadCase {
    const char* name;
    Id id;
    std::function<void(platform::sim::Desktop&)> store;
    bool present;             // the user's key holds a value of that name
    std::uint32_t type;       // its type, when present
    const char* heldText;     // the text it holds up to its first zero byte (a REG_SZ), or nullptr
    std::uint32_t heldNumber; // the number it holds (a REG_DWORD)
    Origin origin;            // where the run's value comes from
    const char* usedText;     // the run's value: its text, or nullptr for a number
    std::uint32_t usedNumber;
};

class RawRead : public Store, public ::testing::WithParamInterface<RawReadCase> {};

// A REG_DWORD's four bytes, little-endian.
CString DwordBytes(std::uint32_t number) {
    const char bytes[4] = {static_cast<char>(number & 0xFF), static_cast<char>(number >> 8 & 0xFF),
                           static_cast<char>(number >> 16 & 0xFF),
                           static_cast<char>(number >> 24 & 0xFF)};
    return CString(bytes, 4);
}

TEST_P(RawRead, TheValueAsHeldAndAsUsedComeFromOneOpen) {
    const RawReadCase& c = GetParam();
    m_desktop.SetDword(kKey, "Unrelated", 1); // the keys exist, as after a first run
    c.store(m_desktop);
    int opensBefore = m_desktop.calls[platform::sim::Op::kRegOpen];

    SettingsStore::RawValue raw;
    settings::Lookup found = settings::Lookup::kUnreadable;
    settings::Setting used = m_store.ReadWithRaw(m_reader, c.id, &raw, &found);

    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kRegOpen] - opensBefore, 1);
    EXPECT_EQ(found, settings::Lookup::kStored);
    ASSERT_EQ(raw.present, c.present);
    if (c.present) {
        EXPECT_EQ(raw.type, c.type);
        if (c.heldText)
            EXPECT_STREQ(CString(raw.data.GetString()).GetString(), c.heldText);
        else
            EXPECT_EQ(raw.data, DwordBytes(c.heldNumber));
    }
    EXPECT_EQ(used.origin, c.origin);
    if (c.usedText)
        EXPECT_STREQ(used.text.GetString(), c.usedText);
    else
        EXPECT_EQ(used.number, c.usedNumber);
    // Writing back what the run uses writes nothing only when the key held exactly that.
    EXPECT_EQ(SettingsStore::HoldsValue(c.id, raw, used), c.origin == Origin::kStored);
}

constexpr const char kPolicyKey[] =
    "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";

INSTANTIATE_TEST_SUITE_P(
    Table, RawRead,
    ::testing::Values(
        RawReadCase{"NumberStored", Id::kDelay,
                    [](platform::sim::Desktop& d) { d.SetDword(kKey, "Program Delay", 7); }, true,
                    platform::registry::kDword, nullptr, 7, Origin::kStored, nullptr, 7},
        RawReadCase{"NumberAbsent", Id::kMaximize, [](platform::sim::Desktop&) {}, false, 0,
                    nullptr, 0, Origin::kDefault, nullptr, 0},
        RawReadCase{"NumberStoredAsText", Id::kMaximize,
                    [](platform::sim::Desktop& d) { d.SetString(kKey, "Maximize", "1"); }, true,
                    platform::registry::kString, "1", 0, Origin::kUnusable, nullptr, 0},
        RawReadCase{"TextStored", Id::kFolder,
                    [](platform::sim::Desktop& d) {
                        d.SetString(kKey, "Program Folder", "D:\\Avid\\Pro Tools\\");
                    },
                    true, platform::registry::kString, "D:\\Avid\\Pro Tools\\", 0, Origin::kStored,
                    "D:\\Avid\\Pro Tools\\", 0},
        RawReadCase{"TextStoredAsNumber", Id::kExecutable,
                    [](platform::sim::Desktop& d) { d.SetDword(kKey, "Program Executable", 3); },
                    true, platform::registry::kDword, nullptr, 3, Origin::kUnusable, "ProTools.exe",
                    0},
        // The policy's value is used; the user's, which the launcher never overwrites with it,
        // is what the key holds.
        RawReadCase{"PolicyAboveTheUsersValue", Id::kExecutable,
                    [](platform::sim::Desktop& d) {
                        d.SetString(kKey, "Program Executable", "PROTOOLS.EXE");
                        d.SetMachineString(kPolicyKey, "Program Executable", "ProToolsLE.exe");
                    },
                    true, platform::registry::kString, "PROTOOLS.EXE", 0, Origin::kPolicy,
                    "ProToolsLE.exe", 0}),
    [](const auto& info) { return std::string(info.param.name); });
