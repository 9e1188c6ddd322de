// `find` and `find --use N`: the numbered list, the words for none, storing an entry as `set exe`
// stores a path, and the refusals of a bad N, of a gone file and of the policy.
#include "tests/native/config_fixture.h"
#include "tests/native/pro_tools_machine.h"

namespace {

using namespace testsupport;

constexpr const char kAvid[] = "C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe";
constexpr const char kLe[] = "C:\\Program Files (x86)\\Digidesign\\Pro Tools\\ProToolsLE.exe";
constexpr const char kUsage[] = "\nUsage: KelvaraConfig find [--use N] [--app NAME]\n"
                                "  list the Pro Tools programs found on this machine; --use N "
                                "stores entry N as\n"
                                "  set exe would\n";

class ConfigFind : public ConfigRun {
protected:
    ConfigFind() : m_machine(m_desktop) {
        m_machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
    }
    void InstallBoth() {
        m_machine.Install(kAvid, {24, 3, 0, 1});
        m_machine.AppPath(View::k64Bit, "ProTools.exe", kAvid);
        m_machine.Install(kLe, {8, 0, 0, 0});
    }

    ProToolsMachine m_machine;
};

TEST_F(ConfigFind, ListsEachProgramNumberedWithItsEditionAndVersion) {
    InstallBoth();
    EXPECT_EQ(Run({"find"}), 0);
    EXPECT_EQ(Out(), std::string("Pro Tools found on this machine:\n"
                                 "  1. Pro Tools 24.3.0.1: ") +
                         kAvid + "\n  2. Pro Tools LE 8.0.0.0: " + kLe +
                         "\nStore one with: KelvaraConfig find --use N\n");
    EXPECT_EQ(Err(), "");
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "find alone stores nothing";
}

TEST_F(ConfigFind, SaysSoWhenNoneIsFound) {
    EXPECT_EQ(Run({"find"}), 0);
    EXPECT_EQ(Out(), "No Pro Tools found on this machine (App Paths, uninstall entries, and the "
                     "Avid and Digidesign folders under Program Files).\n"
                     "Give its path with: KelvaraConfig set exe PATH\n");
    EXPECT_EQ(Err(), "");
}

TEST_F(ConfigFind, UseStoresTheEntryAsSetExeWould) {
    InstallBoth();
    EXPECT_EQ(Run({"find", "--use", "2"}), 0) << Err();
    EXPECT_EQ(Out(), std::string("Kelvara starts ") + kLe +
                         "\n  Program Folder:     C:\\Program Files (x86)\\Digidesign\\Pro "
                         "Tools\\\n  Program Executable: ProToolsLE.exe\n");
    const std::string foundFolder = *m_desktop.String(kSection, "Program Folder");
    const std::string foundExe = *m_desktop.String(kSection, "Program Executable");
    // The same values as set exe stores for the same path.
    m_desktop.Root().subkeys["software"].subkeys.clear();
    ASSERT_EQ(Run({"set", "exe", kLe}), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), foundFolder);
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), foundExe);
    // For a renamed launcher, under its own name.
    ASSERT_EQ(Run({"find", "--use", "1", "--app", "Studio"}), 0) << Err();
    EXPECT_EQ(m_desktop.String("Software\\Quorvane Software\\Studio\\Pro Tools Location",
                               "Program Executable"),
              "ProTools.exe");
}

TEST_F(ConfigFind, ABadNumberIsRefusedAndNothingStored) {
    const struct {
        bool installed;
        const char* use;
        const char* why;
    } cases[] = {
        {true, "3", "give 1 to 2"},  {true, "0", "give 1 to 2"},
        {true, "-1", "give 1 to 2"}, {true, "two", "give 1 to 2"},
        {true, "", "give 1 to 2"},   {false, "1", "none was found, so there is no entry to use"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        m_desktop.MachineRoot().subkeys.clear();
        m_machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
        m_desktop.RemoveFile(kAvid);
        m_desktop.RemoveFile(kLe);
        if (c.installed)
            InstallBoth();
        EXPECT_EQ(Run({"find", "--use", c.use}), 2);
        EXPECT_EQ(Err(), std::string("KelvaraConfig: find: --use \"") + c.use +
                             "\" is not an entry of the list: " + c.why + "\n" + kUsage);
        EXPECT_EQ(Out(), "");
        EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));
    }
    m_machine.Install(kAvid);
    EXPECT_EQ(Run({"find", "--use", "2"}), 2);
    EXPECT_NE(Err().find("the one entry found is 1"), std::string::npos) << Err();
}

TEST_F(ConfigFind, UseBelongsToFindAndIsGivenOnce) {
    EXPECT_EQ(Run({"show", "--use", "1"}), 2);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: --use belongs to find, not to show");
    EXPECT_EQ(Run({"find", "--use", "1", "--use", "2"}), 2);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: --use is given twice");
    EXPECT_EQ(Run({"find", "--use"}), 2);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: --use needs a value");
    EXPECT_EQ(Run({"find", "1"}), 2);
    EXPECT_EQ(Err(), std::string("KelvaraConfig: find takes nothing more: \"1\" is one word too "
                                 "many\nDid you mean: KelvaraConfig find --use 1\n") +
                         kHelpPointer);
}

TEST_F(ConfigFind, UseIsRefusedWhereSetExeIsRefused) {
    InstallBoth();
    m_desktop.SetMachineString("Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location",
                               "Program Folder", "P:\\Policy\\");
    EXPECT_EQ(Run({"find", "--use", "1"}), 1);
    EXPECT_NE(
        ErrLine().find("KelvaraConfig: find: \"Program Folder\" is set by the administrator's "
                       "policy"),
        std::string::npos)
        << Err();
    EXPECT_FALSE(m_desktop.KeyExists(kVendorKey));
}

} // namespace
