// KelvaraConfig under an administrator's policy: show marks the values it sets, set refuses to
// change them, import stores the file's other values and says which it left to the policy.
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

constexpr const char kPolicyKey[] =
    "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";
constexpr const char kPolicyWhere[] = "HKEY_LOCAL_MACHINE\\Software\\Policies\\Quorvane "
                                      "Software\\Kelvara\\Pro Tools Location";

class ConfigPolicy : public ConfigRun {
protected:
    std::string Line(const std::string& label) {
        std::size_t at = Out().find("\n" + label);
        if (at == std::string::npos)
            return "<no line " + label + ">";
        std::size_t end = Out().find('\n', at + 1);
        return Out().substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
};

TEST_F(ConfigPolicy, ShowMarksEachValueThePolicySetsAndNamesWhere) {
    m_desktop.SetDword(kSection, "Program Delay", 0);
    m_desktop.SetString(kSection, "Program Folder", "U:\\User\\");
    m_desktop.SetMachineDword(kPolicyKey, "Program Delay", 3);
    m_desktop.SetMachineString(kPolicyKey, "Program Executable", "ProToolsLE.exe");
    m_desktop.SetMachineString(kPolicyKey, "Maximize", "1"); // wrong type: no policy
    ASSERT_EQ(Run({"show"}), 0);
    const std::string policy = std::string(" (policy: ") + kPolicyWhere + ")";
    EXPECT_EQ(Line("  Program Folder:"), "  Program Folder:     U:\\User\\ (stored)");
    EXPECT_EQ(Line("  Program Executable:"), "  Program Executable: ProToolsLE.exe" + policy);
    EXPECT_EQ(Line("  Program Delay:"), "  Program Delay:      3: counts down 3 seconds" + policy);
    EXPECT_EQ(Line("  Maximize:"), "  Maximize:           off (0) (default)");
    EXPECT_EQ(Line("Program:"), "Program:    U:\\User\\ProToolsLE.exe (missing: Kelvara will ask "
                                "which edition to start and where; beside a missing "
                                "ProToolsLE.exe it looks for no other edition)");
}

TEST_F(ConfigPolicy, ShowReadsThePolicyOfTheLauncherNamed) {
    m_desktop.SetMachineDword("Software\\Policies\\Quorvane Software\\Studio\\Pro Tools Location",
                              "Maximize", 1);
    ASSERT_EQ(Run({"show", "--app", "Studio"}), 0);
    EXPECT_EQ(Line("  Maximize:"),
              "  Maximize:           on (1) (policy: HKEY_LOCAL_MACHINE\\Software\\Policies\\"
              "Quorvane Software\\Studio\\Pro Tools Location)");
    ASSERT_EQ(Run({"show"}), 0);
    EXPECT_EQ(Line("  Maximize:"), "  Maximize:           off (0) (default)");
}

struct SetCase {
    std::vector<const char*> words;
    const char* policyValue; // the value the policy sets
    bool policyIsString;
    const char* shown; // how the complaint shows the policy's value
};

TEST_F(ConfigPolicy, SetRefusesAValueThePolicySetsNamingThePolicy) {
    InstallProTools("D:\\PT\\ProTools.exe");
    const SetCase cases[] = {
        {{"set", "delay", "5"}, "Program Delay", false, "3"},
        {{"set", "maximize", "on"}, "Maximize", false, "3"},
        {{"set", "exe", "D:\\PT\\ProTools.exe"}, "Program Folder", true, "P:\\Policy\\"},
        {{"set", "exe", "D:\\PT\\ProTools.exe"}, "Program Executable", true, "ProToolsLE.exe"},
    };
    for (const SetCase& c : cases) {
        m_desktop.MachineRoot().subkeys.clear();
        m_desktop.Root().subkeys["software"].subkeys.clear();
        if (c.policyIsString)
            m_desktop.SetMachineString(kPolicyKey, c.policyValue, c.shown);
        else
            m_desktop.SetMachineDword(kPolicyKey, c.policyValue, 3);
        SCOPED_TRACE(std::string(c.words[1]) + " under a policy for " + c.policyValue);
        std::vector<const char*> words = c.words;
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        EXPECT_EQ(app.Run(), 1);
        EXPECT_EQ(ErrLine(), std::string("KelvaraConfig: set ") + c.words[1] + ": \"" +
                                 c.policyValue + "\" is set by the administrator's policy (" +
                                 kPolicyWhere + ", value \"" + c.policyValue + "\" = " + c.shown +
                                 "); Kelvara uses that value, and it cannot be changed here. "
                                 "Nothing was changed");
        EXPECT_EQ(Out(), "");
        EXPECT_FALSE(m_desktop.KeyExists(kVendorKey)) << "the user's store was touched";
    }
}

TEST_F(ConfigPolicy, SetChangesValuesThePolicyDoesNotSet) {
    m_desktop.SetMachineDword(kPolicyKey, "Maximize", 1);
    m_desktop.SetMachineString(kPolicyKey, "Program Delay", "3"); // wrong type: no policy
    EXPECT_EQ(Run({"set", "delay", "5"}), 0);
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 5u);
    EXPECT_EQ(Run({"set", "maximize", "on"}), 1);
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), std::nullopt);
}

TEST_F(ConfigPolicy, ImportStoresTheOtherValuesAndSaysWhichThePolicySets) {
    m_desktop.SetDword(kSection, "Program Delay", 0);
    m_desktop.SetMachineDword(kPolicyKey, "Program Delay", 3);
    std::string file = "Windows Registry Editor Version 5.00\r\n\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools "
                       "Location]\r\n"
                       "\"Program Folder\"=\"D:\\\\PT\\\\\"\r\n"
                       "\"Program Executable\"=\"ProTools.exe\"\r\n"
                       "\"Program Delay\"=dword:00000007\r\n"
                       "\"Maximize\"=dword:00000001\r\n";
    m_desktop.AddFile("C:\\studio.reg", platform::sim::Bytes(file));
    ASSERT_EQ(Run({"import", "C:\\studio.reg"}), 0) << Err();
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 0u);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "D:\\PT\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 1u);
    EXPECT_EQ(Line("  Program Delay:"),
              std::string("  Program Delay:      7 (not stored: policy: ") + kPolicyWhere +
                  " sets it)");
    EXPECT_EQ(Line("  Maximize:"), "  Maximize:           on");
}

} // namespace
