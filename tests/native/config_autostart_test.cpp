// `set autostart on|off` and what `show` says of the start at sign-in, per user and for every
// user.
#include "tests/native/case_name.h"
#include "tests/native/config_fixture.h"
#include "tests/native/run_values.h"

namespace {

using namespace testsupport;

constexpr const char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char kLauncher[] = "C:\\Program Files\\Kelvara\\Kelvara.exe";

class ConfigAutostart : public ConfigRun {
protected:
    std::string AutostartLine() {
        std::size_t at = Out().find("\nAutostart:  ");
        if (at == std::string::npos)
            return "<no autostart line>";
        std::size_t end = Out().find('\n', at + 1);
        return Out().substr(at + 13, end == std::string::npos ? std::string::npos : end - at - 13);
    }
    // The line below the Autostart line, told apart by its indent; "" when there is none.
    std::string AutostartNote() {
        std::size_t at = Out().find("\nAutostart:  ");
        std::size_t next = at == std::string::npos ? at : Out().find('\n', at + 1);
        if (next == std::string::npos || Out().compare(next + 1, 12, std::string(12, ' ')) != 0)
            return "";
        std::size_t end = Out().find('\n', next + 1);
        return Out().substr(next + 13,
                            end == std::string::npos ? std::string::npos : end - next - 13);
    }
};

TEST_F(ConfigAutostart, OnWritesTheQuotedPathOfTheLauncherBesideKelvaraConfig) {
    struct Case {
        std::vector<const char*> words;
        const char* launcher;
        const char* valueName;
    };
    const Case cases[] = {
        {{"set", "autostart", "on"}, kLauncher, "Kelvara"},
        {{"set", "autostart", "on", "--app", "Studio"},
         "C:\\Program Files\\Kelvara\\Studio.exe",
         "Studio"},
    };
    for (const Case& c : cases) {
        m_desktop.AddFile(c.launcher, platform::sim::Bytes("MZ"));
        std::vector<const char*> words = c.words;
        m_desktop.consoleOutput.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 0) << Err();
        EXPECT_EQ(m_desktop.String(kRunKey, c.valueName), std::string("\"") + c.launcher + "\"");
        EXPECT_EQ(Out(), std::string("Autostart is on for this user: ") + c.launcher +
                             " starts when you sign in (HKEY_CURRENT_USER\\Software\\Microsoft\\"
                             "Windows\\CurrentVersion\\Run value \"" +
                             c.valueName + "\").\n");
    }
    EXPECT_EQ(m_desktop.openKeys, 0);
}

TEST_F(ConfigAutostart, OnRefusesWhenNoLauncherStandsBesideKelvaraConfig) {
    m_desktop.AddFile("C:\\Program Files\\Kelvara\\Kelvara.exe", platform::sim::Bytes("MZ"));
    EXPECT_EQ(Run({"set", "autostart", "on", "--app", "Studio"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: set autostart: C:\\Program Files\\Kelvara\\Studio.exe "
                         "does not exist: the launcher must stand beside KelvaraConfig.exe (give "
                         "its name with --app when it was renamed); nothing was changed");
    EXPECT_FALSE(m_desktop.KeyExists(kRunKey));
}

TEST_F(ConfigAutostart, OffRemovesOnlyThisLaunchersValue) {
    m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
    m_desktop.SetString(kRunKey, "Kelvara", std::string("\"") + kLauncher + "\"");
    m_desktop.SetString(kRunKey, "Other", "other.exe");
    EXPECT_EQ(Run({"set", "autostart", "off"}), 0) << Err();
    EXPECT_EQ(m_desktop.Value(kRunKey, "Kelvara"), std::nullopt);
    EXPECT_EQ(m_desktop.String(kRunKey, "Other"), "other.exe");
    EXPECT_EQ(Out(),
              "Autostart is off for this user: Kelvara no longer starts when you sign in.\n");
    // Off again, and off with no Run key at all, are done too.
    EXPECT_EQ(Run({"set", "autostart", "off"}), 0);
    m_desktop.Root().subkeys["software"].subkeys.clear();
    EXPECT_EQ(Run({"set", "autostart", "off"}), 0);
    EXPECT_FALSE(m_desktop.KeyExists(kRunKey)) << "off made the Run key";
}

TEST_F(ConfigAutostart, OffSaysWhenTheMachineStillStartsItForEveryone) {
    m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
    m_desktop.SetMachineString(kRunKey, "Kelvara", "\"C:\\Program Files\\Kelvara\\Kelvara.exe\"");
    EXPECT_EQ(Run({"set", "autostart", "off"}), 0);
    EXPECT_EQ(Out(), "Autostart is off for this user: Kelvara no longer starts when you sign in.\n"
                     "Note: the machine still starts Kelvara for every user "
                     "(HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run); "
                     "only an administrator can change that.\n");
}

TEST_F(ConfigAutostart, AFailedWriteIsReportedWithItsKey) {
    m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
    m_desktop.refuseWrite.insert("kelvara");
    EXPECT_EQ(Run({"set", "autostart", "on"}), 1);
    EXPECT_EQ(ErrLine().rfind("KelvaraConfig: set autostart: cannot write HKEY_CURRENT_USER\\"
                              "Software\\Microsoft\\Windows\\CurrentVersion\\Run value "
                              "\"Kelvara\": ",
                              0),
              0u)
        << ErrLine();
    EXPECT_EQ(Run({"set", "autostart", "off"}), 1);
}

TEST_F(ConfigAutostart, AnOperandOtherThanOnOrOffIsAUsageError) {
    EXPECT_EQ(Run({"set", "autostart", "yes"}), 2);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: set autostart: \"yes\" is neither on nor off");
    EXPECT_EQ(Run({"set", "autostart"}), 2);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: set autostart needs on or off");
}

TEST_F(ConfigAutostart, ShowSaysWhetherItIsOnAndWhere) {
    const std::string user = "for this user (HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                             "CurrentVersion\\Run: \"C:\\K\\Kelvara.exe\")";
    const std::string machine = "for every user (HKEY_LOCAL_MACHINE\\Software\\Microsoft\\"
                                "Windows\\CurrentVersion\\Run: \"C:\\M\\Kelvara.exe\")";
    struct Case {
        bool perUser;
        const char* machineView; // null: none; else the key the installer wrote
        std::string shown;
    };
    const Case cases[] = {
        {false, nullptr, "off"},
        {true, nullptr, "on, " + user},
        {false, kRunKey, "on, " + machine},
        {false, "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Run", "on, " + machine},
        {true, kRunKey, "on, " + user + " and " + machine},
    };
    // Programs that are there: what starts nothing is told apart below.
    m_desktop.AddFile("C:\\K\\Kelvara.exe", platform::sim::Bytes("MZ"));
    m_desktop.AddFile("C:\\M\\Kelvara.exe", platform::sim::Bytes("MZ"));
    for (const Case& c : cases) {
        m_desktop.Root().subkeys["software"].subkeys.clear();
        m_desktop.MachineRoot().subkeys["software"].subkeys.clear();
        m_desktop.SetString(kRunKey, "Other", "other.exe");
        if (c.perUser)
            m_desktop.SetString(kRunKey, "Kelvara", "\"C:\\K\\Kelvara.exe\"");
        if (c.machineView)
            m_desktop.SetMachineString(c.machineView, "Kelvara", "\"C:\\M\\Kelvara.exe\"");
        ASSERT_EQ(Run({"show"}), 0);
        EXPECT_EQ(AutostartLine(), c.shown);
    }
    ASSERT_EQ(Run({"show", "--app", "Studio"}), 0);
    EXPECT_EQ(AutostartLine(), "off") << "another launcher's value counted";
}

// Each Run value as show tells it, then `set autostart off`: this user's value is gone and show
// has nothing more to say of it; the machine's stays, with who can remove it.
class ConfigRunValue : public ConfigAutostart, public ::testing::WithParamInterface<RunValueRow> {};

TEST_P(ConfigRunValue, ShowTellsWhatItStartsAndOffRemovesThisUsersValue) {
    const RunValueRow& row = GetParam();
    for (const std::string& file : row.files)
        m_desktop.AddFile(file, platform::sim::Bytes("MZ"));
    const char* key = row.hive == RunHive::kMachine32 ? kRunValuesKey32 : kRunValuesKey;
    if (row.hive == RunHive::kUser && row.value)
        m_desktop.SetString(key, "Kelvara", *row.value);
    else if (row.hive == RunHive::kUser)
        m_desktop.SetDword(key, "Kelvara", 1);
    else
        m_desktop.SetMachineString(key, "Kelvara", *row.value);

    ASSERT_EQ(Run({"show"}), 0) << Err();
    EXPECT_EQ(AutostartLine(), row.showLine);
    EXPECT_EQ(AutostartNote(), row.showNote);

    ASSERT_EQ(Run({"set", "autostart", "off"}), 0) << Err();
    if (row.hive == RunHive::kUser) {
        EXPECT_EQ(m_desktop.Value(key, "Kelvara"), std::nullopt);
        // What was removed is told when it did not start the launcher.
        EXPECT_EQ(Out().rfind("Autostart is off for this user: removed " + RunValuePathText() +
                                  ", which ",
                              0) == 0,
                  !row.showNote.empty())
            << Out();
    } else {
        EXPECT_NE(Out().find("\nNote: " + row.showNote + "\n"), std::string::npos) << Out();
    }
    ASSERT_EQ(Run({"show"}), 0);
    EXPECT_EQ(AutostartNote(), row.hive == RunHive::kUser ? "" : row.showNote);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigRunValue, ::testing::ValuesIn(RunValueRows()),
                         [](const ::testing::TestParamInfo<RunValueRow>& info) {
                             return CaseName(info.index, info.param.name);
                         });

TEST_F(ConfigAutostart, OnReplacesAValueThatStartsNothingAndSaysWhatItHeld) {
    m_desktop.AddFile(kLauncher, platform::sim::Bytes("MZ"));
    m_desktop.SetString(kRunKey, "Kelvara", "\"C:\\Old\\Kelvara.exe\" /quiet");
    // The machine's, which stays: told with who can remove it.
    m_desktop.SetMachineString(kRunKey, "Kelvara", "\"C:\\Old\\Kelvara.exe\"");
    ASSERT_EQ(Run({"set", "autostart", "on"}), 0) << Err();
    EXPECT_EQ(m_desktop.String(kRunKey, "Kelvara"), std::string("\"") + kLauncher + "\"");
    EXPECT_NE(Out().find("\nThe value replaced named C:\\Old\\Kelvara.exe, which is not there.\n"),
              std::string::npos)
        << Out();
    EXPECT_NE(Out().find("\nNote: The machine's sign-in start for every user (HKEY_LOCAL_MACHINE\\"
                         "Software\\Microsoft\\Windows\\CurrentVersion\\Run value \"Kelvara\") "
                         "names C:\\Old\\Kelvara.exe, which is not there"),
              std::string::npos)
        << Out();
    ASSERT_EQ(Run({"show"}), 0);
    EXPECT_EQ(AutostartLine(), std::string("on, for this user (HKEY_CURRENT_USER\\Software\\"
                                           "Microsoft\\Windows\\CurrentVersion\\Run: \"") +
                                   kLauncher + "\")");
    EXPECT_EQ(AutostartNote().rfind("The machine's sign-in start", 0), 0u) << AutostartNote();
}

TEST_F(ConfigAutostart, ARenamedLauncherIsNamedInTheCommandsToRemoveIt) {
    m_desktop.SetString(kRunKey, "Studio", "\"C:\\Gone\\Studio.exe\"");
    ASSERT_EQ(Run({"show", "--app", "Studio"}), 0);
    EXPECT_EQ(AutostartNote(), "This user's sign-in start (HKEY_CURRENT_USER\\Software\\Microsoft\\"
                               "Windows\\CurrentVersion\\Run value \"Studio\") names "
                               "C:\\Gone\\Studio.exe, which is not there, so it starts nothing; "
                               "\"KelvaraConfig set autostart off --app Studio\" removes it.");
}

} // namespace
