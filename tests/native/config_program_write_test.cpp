// The program Kelvara starts, stored by each KelvaraConfig command that sets it: `set exe`,
// `find --use` and `import` all store the folder and the executable as one. When the registry
// refuses the second write (the executable, after the folder), the program stored before stands
// whole and the command says that nothing was changed.
#include "tests/native/config_fixture.h"
#include "tests/native/pro_tools_machine.h"

#include <vector>

namespace {

using namespace testsupport;

// The one program that all three commands are to store: `set exe` names this path, `find --use 1`
// picks it from its list, and the file for `import` holds it as folder and executable.
constexpr const char kChosen[] = "C:\\Program Files\\Avid\\Pro Tools LE\\ProToolsLE.exe";
// The earlier program differs from kChosen in the folder and in the executable, so a pair made of
// one old and one new half cannot pass for either program.
constexpr const char kBeforeFolder[] = "X:\\Before\\";
constexpr const char kBeforeExe[] = "ProTools.exe";

// One command under test. Its name becomes the end of the test's name.
struct ProgramCommand {
    const char* name;
    std::vector<const char*> words;
    const char* complaint; // the start of the complaint, after "KelvaraConfig: "
};

// Runs each test once for each ProgramCommand, on a machine where all of the commands can succeed;
// a failure then comes from what the test itself arranges.
class ConfigProgramWrite : public ConfigRun, public ::testing::WithParamInterface<ProgramCommand> {
protected:
    // m_desktop is inherited and therefore built before m_machine, which needs it at construction.
    ConfigProgramWrite() : m_machine(m_desktop) {
        // kChosen lies below the first of these folders. It is the only program installed, which
        // makes it number 1 for `find --use 1`.
        m_machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
        m_machine.Install(kChosen, {8, 0, 0, 0});
        m_desktop.AddFile(
            "D:\\in.reg",
            platform::sim::Bytes("Windows Registry Editor Version 5.00\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro "
                                 "Tools Location]\r\n"
                                 "\"Program Folder\"=\"C:\\\\Program Files\\\\Avid\\\\Pro Tools "
                                 "LE\\\\\"\r\n"
                                 "\"Program Executable\"=\"ProToolsLE.exe\"\r\n"
                                 "\"Program Delay\"=dword:00000000\r\n"
                                 "\"Maximize\"=dword:00000000\r\n\r\n"));
    }
    // The case's command, as Run runs one.
    int RunIt() {
        const std::vector<const char*>& words = GetParam().words;
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(words.size()), words.data());
        return app.Run();
    }

    ProToolsMachine m_machine;
};

// Starts from another stored program, so both values must be replaced, not merely created.
TEST_P(ConfigProgramWrite, StoresTheFolderAndTheExecutableTogether) {
    m_desktop.SetString(kSection, "Program Folder", kBeforeFolder);
    m_desktop.SetString(kSection, "Program Executable", kBeforeExe);
    ASSERT_EQ(RunIt(), 0) << Err();
    EXPECT_EQ(m_desktop.String(kSection, "Program Folder"),
              "C:\\Program Files\\Avid\\Pro Tools LE\\");
    EXPECT_EQ(m_desktop.String(kSection, "Program Executable"), "ProToolsLE.exe");
}

// Runs with and without an earlier program, because undoing differs: with one, the old folder has
// to be back; without one, the folder just written has to be gone.
TEST_P(ConfigProgramWrite, ARefusedSecondWriteLeavesTheProgramStoredBeforeAndSaysSo) {
    for (bool storedBefore : {true, false}) {
        SCOPED_TRACE(storedBefore ? "a program stored before" : "none stored before");
        // Removes what the first pass stored, so the second pass really starts with no program.
        m_desktop.Root().subkeys["software"].subkeys.clear();
        if (storedBefore) {
            m_desktop.SetString(kSection, "Program Folder", kBeforeFolder);
            m_desktop.SetString(kSection, "Program Executable", kBeforeExe);
        }
        // Done after the values are seeded and right before the command, so that the second
        // kRegSet is the command's second write and not one made by the test.
        m_desktop.calls.clear();
        // Refuses just the second write, the executable. The first, the folder, has been accepted
        // by then, so leaving things as they were means undoing it.
        m_desktop.failOnCall = {{platform::sim::Op::kRegSet, 2}};
        EXPECT_EQ(RunIt(), 1);
        m_desktop.failOnCall.clear();
        // With none stored before, the value must be absent again; an empty string left behind
        // would fail.
        EXPECT_EQ(m_desktop.String(kSection, "Program Folder"),
                  storedBefore ? std::optional<std::string>(kBeforeFolder) : std::nullopt);
        EXPECT_EQ(m_desktop.String(kSection, "Program Executable"),
                  storedBefore ? std::optional<std::string>(kBeforeExe) : std::nullopt);
        const std::string line = ErrLine();
        // rfind with position 0 can match only at the start, so this tests that the line begins
        // with the complaint. The checks after it look for the value's name, the system's reason
        // and the promise that nothing changed anywhere in the line.
        EXPECT_EQ(line.rfind(std::string("KelvaraConfig: ") + GetParam().complaint, 0), 0u) << line;
        EXPECT_NE(line.find("\"Program Executable\""), std::string::npos) << line;
        EXPECT_NE(line.find("Access is denied."), std::string::npos) << line;
        EXPECT_NE(line.find("Nothing was changed"), std::string::npos) << line;
        EXPECT_EQ(Out(), "");
    }
}

// GoogleTest appends the name of each case to the test name, so names must be unique and made of
// letters and digits. The complaints are beginnings only, as `import` words its refusal
// differently from the other two.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigProgramWrite,
    ::testing::Values(ProgramCommand{"SetExe", {"set", "exe", kChosen}, "set exe: cannot store"},
                      ProgramCommand{"FindUse", {"find", "--use", "1"}, "find: cannot store"},
                      ProgramCommand{"Import",
                                     {"import", "D:\\in.reg"},
                                     "import: the registry refused to store"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
