// `set delay`, `set maximize` and `set exe`: what is stored, in which type, and what is refused.
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

class ConfigSet : public ConfigRun {};

TEST_F(ConfigSet, DelayIsStoredAsADwordAcrossItsWholeRange) {
    for (const char* text : {"0", "1", "50", "007"}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(Run({"set", "delay", text}), 0) << Err();
        EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"),
                  static_cast<std::uint32_t>(std::atoi(text)));
        EXPECT_EQ(Err(), "");
    }
    EXPECT_EQ(Out(), "Program Delay is 7: Kelvara counts down that many seconds instead of "
                     "waiting for the Pro Tools window.\n");
    Run({"set", "delay", "0"});
    EXPECT_EQ(Out(), "Program Delay is 0: Kelvara waits for the Pro Tools window.\n");
}

TEST_F(ConfigSet, ABadValueLeavesTheStoredOneAloneAndShowsThatCommandsUsageOnly) {
    m_desktop.SetDword(kSection, "Program Delay", 12);
    m_desktop.SetDword(kSection, "Maximize", 1);
    const struct {
        std::initializer_list<const char*> words;
        const char* expected;
    } cases[] = {
        {{"set", "delay", "51"},
         "KelvaraConfig: set delay: \"51\" is not a delay: give a whole number of seconds from 0 "
         "to 50\n\nUsage: KelvaraConfig set delay N [--app NAME]\n"
         "  count down N seconds (0 to 50) instead of waiting for the Pro Tools window;\n"
         "  0 waits for the window\n"},
        {{"set", "maximize", "yes"},
         "KelvaraConfig: set maximize: \"yes\" is neither on nor off\n\n"
         "Usage: KelvaraConfig set maximize on|off [--app NAME]\n"
         "  once Pro Tools is up, give its window the stored placement\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Run(c.words), 2);
        EXPECT_EQ(Err(), c.expected);
        EXPECT_EQ(Out(), "");
    }
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 12u);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 1u);
}

TEST_F(ConfigSet, MaximizeOnAndOffAreOneAndZero) {
    ASSERT_EQ(Run({"set", "maximize", "on"}), 0);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 1u);
    ASSERT_EQ(Run({"set", "maximize", "off"}), 0);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 0u);
    // A wrongly typed value is replaced by one of the right type.
    m_desktop.SetString(kSection, "Maximize", "1");
    ASSERT_EQ(Run({"set", "maximize", "on"}), 0);
    EXPECT_EQ(m_desktop.Value(kSection, "Maximize")->type, 4u);
}

TEST_F(ConfigSet, ARegistryThatRefusesTheWriteIsAFailureOfTheAction) {
    m_desktop.refuseWrite.insert("program delay");
    EXPECT_EQ(Run({"set", "delay", "5"}), 1);
    EXPECT_EQ(ErrLine(), "KelvaraConfig: set delay: cannot store \"Program Delay\" under "
                         "HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                         "Location: Access is denied. Check that this account may change the key "
                         "(regedit, Permissions) and try again");
    EXPECT_EQ(Out(), "");
}

struct ExeCase {
    const char* given;
    const char* storedFolder; // null: refused
    const char* storedName;
    const char* complaint;
};

TEST_F(ConfigSet, ExeIsAcceptedAsBrowseAcceptsIt) {
    m_desktop.AddFile("D:\\Apps\\PT\\PROTOOLS.EXE");
    m_desktop.AddFile("D:\\Apps\\PT\\protoolsle.exe");
    m_desktop.AddFile("D:\\Apps\\PT\\Other.exe");
    m_desktop.AddFolder("D:\\Apps\\PT\\ProTools.exe.d");
    m_desktop.AddFolder("D:\\Apps\\Folder\\ProTools.exe");
    m_desktop.AddFile("E:\\ProTools.exe");
    m_desktop.AddFile("C:\\Users\\Studio\\ProToolsLE.exe");
    const ExeCase cases[] = {
        {"D:\\Apps\\PT\\PROTOOLS.EXE", "D:\\Apps\\PT\\", "PROTOOLS.EXE", nullptr},
        {"D:\\Apps\\PT\\protoolsle.exe", "D:\\Apps\\PT\\", "protoolsle.exe", nullptr},
        // At a drive's root the folder keeps the launcher's doubled backslash.
        {"E:\\ProTools.exe", "E:\\\\", "ProTools.exe", nullptr},
        // A relative path is taken from the working folder.
        {"ProToolsLE.exe", "C:\\Users\\Studio\\", "ProToolsLE.exe", nullptr},
        {"D:\\Apps\\PT\\Other.exe", nullptr, nullptr,
         "Kelvara starts only ProTools.exe or ProToolsLE.exe (any letter case), not Other.exe"},
        {"D:\\Apps\\PT\\Missing\\ProTools.exe", nullptr, nullptr,
         "D:\\Apps\\PT\\Missing\\ProTools.exe does not exist"},
        {"D:\\Apps\\Folder\\ProTools.exe", nullptr, nullptr,
         "D:\\Apps\\Folder\\ProTools.exe is a folder; give the path of ProTools.exe or "
         "ProToolsLE.exe inside it"},
    };
    for (const ExeCase& c : cases) {
        SCOPED_TRACE(c.given);
        m_desktop.SetString(kSection, "Program Folder", "X:\\Before\\");
        m_desktop.SetString(kSection, "Program Executable", "ProTools.exe");
        int status = Run({"set", "exe", c.given});
        if (c.storedFolder) {
            EXPECT_EQ(status, 0) << Err();
            EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), c.storedFolder);
            EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), c.storedName);
            EXPECT_EQ(Err(), "");
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: set exe: ") + c.complaint);
            EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "X:\\Before\\");
            EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
        }
    }
}

TEST_F(ConfigSet, ExeWhoseNameCannotBeStoredPutsTheOldFolderBack) {
    m_desktop.AddFile("D:\\PT\\ProToolsLE.exe");
    m_desktop.SetString(kSection, "Program Folder", "X:\\Before\\");
    m_desktop.refuseWrite.insert("program executable");
    EXPECT_EQ(Run({"set", "exe", "D:\\PT\\ProToolsLE.exe"}), 1);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "X:\\Before\\");
    EXPECT_NE(ErrLine().find("cannot store \"Program Executable\""), std::string::npos);

    // With no folder before, the new one is removed again.
    m_desktop.Root().subkeys["software"].subkeys.clear();
    EXPECT_EQ(Run({"set", "exe", "D:\\PT\\ProToolsLE.exe"}), 1);
    EXPECT_FALSE(m_desktop.Value(kSection, "Program Folder").has_value());
}

} // namespace
