// The administrator's policy above the user's settings: which value wins, that a value under
// policy is never written to the user's store, and a whole run counting from the policy's delay.
#include <string>

#include "settings/settings_names.h"
#include "settings/settings_reader.h"
#include "settings/settings_store.h"
#include "tests/native/fixture.h"

namespace {

using namespace testsupport;

constexpr const char kPolicyKey[] =
    "Software\\Policies\\Quorvane Software\\Kelvara\\Pro Tools Location";

enum class Policy {
    kNone,       // no policy key at all
    kSet,        // the policy sets the value with the right type
    kWrongType,  // the policy holds the value with another type
    kOpenFails,  // the policy key exists but cannot be opened
    kQueryFails, // the policy key opens, but reading the value fails
};

// One of the four values: how the user and the policy spell it, and its default.
struct ValueForms {
    const char* name;
    bool isString;
    std::string user;
    std::string policy;
    std::string byDefault;
};

const ValueForms kValues[] = {
    {"Program Folder", true, "U:\\User\\", "P:\\Policy\\", kDefaultFolder},
    {"Program Executable", true, "PROTOOLS.EXE", "ProToolsLE.exe", "ProTools.exe"},
    {"Program Delay", false, "7", "3", "0"},
    {"Maximize", false, "5", "1", "0"},
};

void StoreValue(platform::sim::Desktop& desktop, bool machine, const ValueForms& v,
                bool wrongType) {
    bool asString = v.isString != wrongType;
    const std::string& text = machine ? v.policy : v.user;
    const char* key = machine ? kPolicyKey : kSection;
    if (asString && machine)
        desktop.SetMachineString(key, v.name, text);
    else if (asString)
        desktop.SetString(key, v.name, text);
    else if (machine)
        desktop.SetMachineDword(key, v.name, v.isString ? 9 : std::stoul(text));
    else
        desktop.SetDword(key, v.name, std::stoul(text));
}

void SetPolicy(platform::sim::Desktop& desktop, Policy policy, const ValueForms& v) {
    if (policy == Policy::kNone)
        return;
    StoreValue(desktop, true, v, policy == Policy::kWrongType);
    if (policy == Policy::kOpenFails)
        desktop.refuseMachineOpen.insert(platform::sim::Lower(kPolicyKey));
    if (policy == Policy::kQueryFails)
        desktop.failOnCall[platform::sim::Op::kRegQuery] = 1; // the policy's read comes first
}

const char* PolicyName(Policy policy) {
    switch (policy) {
    case Policy::kNone:
        return "no policy";
    case Policy::kSet:
        return "policy";
    case Policy::kWrongType:
        return "policy of the wrong type";
    case Policy::kOpenFails:
        return "policy key refused";
    case Policy::kQueryFails:
        return "policy read failed";
    }
    return "?";
}

// The table's row of the value of this name.
settings::Id IdNamed(const char* name) {
    for (const settings::ValueRow& row : settings::kValues) {
        if (std::string(row.name) == name)
            return row.id;
    }
    ADD_FAILURE() << "no value named " << name;
    return settings::Id::kFolder;
}

// The launcher's reader of a launcher called application.
SettingsReader LauncherReader(const char* application) {
    return SettingsReader(application, SettingsReader::MissingKeys::kCreate);
}

// The value as the reader hands it to the launcher.
std::string LauncherRead(const SettingsReader& reader, const ValueForms& v) {
    settings::Setting value = reader.Read(IdNamed(v.name));
    return v.isString ? std::string(value.text.GetString()) : std::to_string(value.number);
}

// The value and its origin as KelvaraConfig show reads them.
std::pair<std::string, settings::Origin> ShownValue(const ValueForms& v) {
    settings::Effective e = SettingsReader("Kelvara").ReadEffective();
    const settings::Setting& value = e[IdNamed(v.name)];
    return {v.isString ? std::string(value.text.GetString()) : std::to_string(value.number),
            value.origin};
}

struct PrecedenceCase {
    Policy policy;
    bool userStored;
    bool expectPolicy; // else the user's value when stored, else the default
};

const PrecedenceCase kPrecedence[] = {
    {Policy::kNone, false, false},      {Policy::kNone, true, false},
    {Policy::kSet, false, true},        {Policy::kSet, true, true},
    {Policy::kWrongType, true, false},  {Policy::kWrongType, false, false},
    {Policy::kOpenFails, true, false},  {Policy::kOpenFails, false, false},
    {Policy::kQueryFails, true, false}, {Policy::kQueryFails, false, false},
};

TEST(PolicyPrecedence, PolicyOfTheRightTypeThenTheUsersValueThenTheDefault) {
    for (const ValueForms& v : kValues) {
        for (const PrecedenceCase& c : kPrecedence) {
            for (bool oneValue : {true, false}) {
                // show reads the four policies in turn, so its first query is not this value's:
                // a failed query is followed through the launcher's read of one value alone.
                if (!oneValue && c.policy == Policy::kQueryFails)
                    continue;
                platform::sim::Desktop desktop;
                if (c.userStored)
                    StoreValue(desktop, false, v, false);
                SetPolicy(desktop, c.policy, v);
                const std::string expected = c.expectPolicy ? v.policy
                                             : c.userStored ? v.user
                                                            : v.byDefault;
                SCOPED_TRACE(std::string(v.name) + ", " + PolicyName(c.policy) +
                             (c.userStored ? ", user's value stored" : ", nothing stored") +
                             (oneValue ? ", launcher's read" : ", show"));
                if (oneValue) {
                    EXPECT_EQ(LauncherRead(LauncherReader("Kelvara"), v), expected);
                } else {
                    auto [value, origin] = ShownValue(v);
                    EXPECT_EQ(value, expected);
                    settings::Origin expectedOrigin = c.expectPolicy ? settings::Origin::kPolicy
                                                      : c.userStored ? settings::Origin::kStored
                                                                     : settings::Origin::kDefault;
                    EXPECT_EQ(static_cast<int>(origin), static_cast<int>(expectedOrigin));
                }
                EXPECT_EQ(desktop.openKeys, 0);
            }
        }
    }
}

TEST(PolicyPrecedence, EachValueStandsInPolicyOnItsOwn) {
    platform::sim::Desktop desktop;
    for (const ValueForms& v : kValues)
        StoreValue(desktop, false, v, false);
    desktop.SetMachineDword(kPolicyKey, "Program Delay", 3);
    SettingsReader reader = LauncherReader("Kelvara");
    EXPECT_EQ(LauncherRead(reader, kValues[0]), "U:\\User\\");
    EXPECT_EQ(LauncherRead(reader, kValues[1]), "PROTOOLS.EXE");
    EXPECT_EQ(LauncherRead(reader, kValues[2]), "3");
    EXPECT_EQ(LauncherRead(reader, kValues[3]), "5");
}

TEST(PolicyPrecedence, APolicyForAnotherLauncherNameDoesNotApply) {
    platform::sim::Desktop desktop;
    desktop.SetMachineDword("Software\\Policies\\Quorvane Software\\Studio\\Pro Tools Location",
                            "Program Delay", 3);
    desktop.SetMachineDword("Software\\Wow6432Node\\Policies\\Quorvane Software\\Kelvara\\Pro "
                            "Tools Location",
                            "Program Delay", 4); // the 32-bit view is not where policy stands
    EXPECT_EQ(LauncherRead(LauncherReader("Kelvara"), kValues[2]), "0");
    EXPECT_EQ(LauncherRead(LauncherReader("Studio"), kValues[2]), "3");
}

TEST(PolicyWrites, AValueUnderPolicyIsNeverWrittenToTheUsersStore) {
    for (const ValueForms& v : kValues) {
        for (Policy policy : {Policy::kSet, Policy::kWrongType, Policy::kNone}) {
            platform::sim::Desktop desktop;
            StoreValue(desktop, false, v, false);
            SetPolicy(desktop, policy, v);
            auto before = desktop.Value(kSection, v.name);
            SettingsStore store;
            store.SetRoot("Kelvara");
            settings::Value value;
            value.text = "Q:\\New\\";
            value.number = 42;
            bool written = store.Write(IdNamed(v.name), value);
            SCOPED_TRACE(std::string(v.name) + ", " + PolicyName(policy));
            EXPECT_TRUE(written);
            auto after = desktop.Value(kSection, v.name);
            ASSERT_TRUE(after.has_value());
            if (policy == Policy::kSet) {
                EXPECT_EQ(after->data, before->data) << "the user's value was overwritten";
                EXPECT_EQ(desktop.registryWrites, 0);
            } else {
                EXPECT_NE(after->data, before->data) << "a write without policy was skipped";
                EXPECT_EQ(desktop.registryWrites, 1);
            }
            EXPECT_TRUE(desktop.Value(kPolicyKey, v.name) == std::nullopt)
                << "a policy value landed in the user's hive";
        }
    }
}

class PolicyRun : public LauncherRun {};

// A launcher dialog that finds the administrator's policy key refused once it has read its
// settings: from its first timer on.
class PolicyRefusedLaterDlg : public CLauncherDlg {
public:
    PolicyRefusedLaterDlg(const SettingsReader& reader, const SettingsStore& store, LaunchLog& log,
                          RunEvents& events, platform::sim::Desktop& desktop)
        : CLauncherDlg(reader, store, log, events), m_desktop(desktop) {}
    void OnTimer(TimerId id) override {
        m_desktop.refuseMachineOpen.insert(platform::sim::Lower(kPolicyKey));
        CLauncherDlg::OnTimer(id);
    }

private:
    platform::sim::Desktop& m_desktop;
};

// The launcher writes back what it read; a policy that cannot be read at the time of the write
// must not turn the policy's value into the user's.
TEST_F(PolicyRun, APolicyFolderIsNotWrittenBackWhenThePolicyThenFails) {
    m_desktop.SetString(kSection, "Program Folder", "U:\\User\\");
    m_desktop.SetMachineString(kPolicyKey, "Program Folder", "P:\\Policy\\");
    InstallProTools("P:\\Policy\\ProTools.exe", 0);
    PolicyRefusedLaterDlg dlg(m_reader, m_settings, m_log, m_events, m_desktop);
    RunDialog(dlg);

    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, "P:\\Policy\\ProTools.exe");
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "U:\\User\\");
    // The executable was the user's (the default): written as before.
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
}

TEST_F(PolicyRun, CountsDownFromThePolicysDelayAndLeavesTheUsersZero) {
    m_desktop.SetDword(kSection, "Program Delay", 0);
    m_desktop.SetMachineDword(kPolicyKey, "Program Delay", 3);
    InstallProTools(kProTools, 0);
    RunProgram();

    std::vector<std::string> captions;
    for (const platform::sim::CaptionChange& change : Dialog().captions)
        captions.push_back(change.text);
    EXPECT_EQ(captions, (std::vector<std::string>{"Kelvara - 3", "Kelvara - 2", "Kelvara - 1",
                                                  "Kelvara - 0"}));
    EXPECT_EQ(Dialog().endedAt, 7010);
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 0u);
    // The values not under policy are written back as before.
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), 0u);
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), kDefaultFolder);
    EXPECT_FALSE(m_desktop.MachineKeyExists("Software\\Quorvane Software"));
}

TEST_F(PolicyRun, APolicyFolderIsStartedAndTheUsersFolderIsKept) {
    m_desktop.SetString(kSection, "Program Folder", "U:\\User\\");
    m_desktop.SetMachineString(kPolicyKey, "Program Folder", "P:\\Policy\\");
    m_desktop.SetMachineDword(kPolicyKey, "Maximize", 0);
    InstallProTools("P:\\Policy\\ProTools.exe", 0);
    RunProgram();

    ASSERT_EQ(m_desktop.shellCalls.size(), 1u);
    EXPECT_EQ(m_desktop.shellCalls[0].file, "P:\\Policy\\ProTools.exe");
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), "U:\\User\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProTools.exe");
    EXPECT_EQ(m_desktop.Dword(kSection, "Maximize"), std::nullopt);
}

TEST_F(PolicyRun, WithoutPolicyTheRunWritesAsItAlwaysHas) {
    // The difference a policy-free machine sees is the policy's own read, and that a value
    // stored as the run would store it (the delay here) is not written again.
    m_desktop.SetDword(kSection, "Program Delay", 2);
    InstallProTools(kProTools, 0);
    RunProgram();
    EXPECT_EQ(m_desktop.registryWrites, 3);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kRegSet], 3);
    EXPECT_GT(m_desktop.calls[platform::sim::Op::kRegOpenMachine], 0);
    EXPECT_EQ(m_desktop.Dword(kSection, "Program Delay"), 2u);
}

// A policy's name that breaks the program rule: Kelvara asks, as for a missing program, and
// writes nothing of the policy's path into the user's folder.
TEST_F(PolicyRun, APolicyPathAsTheNameLeadsToThePromptAndLeavesTheUsersFolder) {
    m_desktop.SetString(kSection, "Program Folder", kDefaultFolder);
    m_desktop.SetMachineString(kPolicyKey, "Program Executable",
                               "..\\..\\..\\windows\\notepad.exe");
    InstallProTools(kProTools, 0);
    InstallProTools("C:\\windows\\notepad.exe", 0);
    InstallProTools("C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\notepad.exe",
                    0);
    m_desktop.PressKey(5000, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_EQ(Text(IDC_PATH), " [Undefined]");
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"), kDefaultFolder);
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), std::nullopt);
}

TEST_F(PolicyRun, AnEmptyPolicyNameIsNoProgram) {
    m_desktop.SetMachineValue(kPolicyKey, "Program Executable", 1, {0});
    m_desktop.AddFolder("C:\\Program Files\\Digidesign\\Pro Tools");
    InstallProTools(kProTools, 0);
    m_desktop.PressKey(5000, platform::sim::kVkEscape);
    RunProgram();
    EXPECT_TRUE(m_desktop.shellCalls.empty());
    EXPECT_EQ(Text(IDC_PATH), " [Undefined]");
}

} // namespace
