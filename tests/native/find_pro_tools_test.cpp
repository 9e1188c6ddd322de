// The search for Pro Tools on a simulated machine: each place it looks in alone, none, a program
// named by several places, an entry of the 32-bit registry view, and entries whose file is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "setup/find_pro_tools.h"
#include "tests/native/case_name.h"
#include "tests/native/pro_tools_machine.h"

namespace {

using testsupport::ProToolsMachine;
using testsupport::View;

constexpr const char kAvid[] = "C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe";

struct FinderCase {
    const char* name;
    std::function<void(ProToolsMachine&)> install;
    std::vector<std::string> expected; // each entry's line, in the list's order
};

class Finder : public ::testing::TestWithParam<FinderCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(Finder, ListsEachInstalledProgramOnce) {
    ProToolsMachine machine(m_desktop);
    machine.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
    GetParam().install(machine);
    FoundPrograms found = setup::FindProTools();
    std::vector<std::string> lines;
    for (int i = 0; i < found.Count(); ++i)
        lines.push_back(FoundProgramText(found.At(i)).GetString());
    EXPECT_EQ(lines, GetParam().expected);
    EXPECT_EQ(m_desktop.openKeys, 0) << "a registry key was left open";
    EXPECT_EQ(m_desktop.registryWrites, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Finder,
    ::testing::Values(
        FinderCase{"none", [](ProToolsMachine&) {}, {}},
        FinderCase{"App Paths only, by its default value in quotes",
                   [](ProToolsMachine& m) {
                       m.Install("D:\\Studio\\PT\\ProTools.exe");
                       m.AppPath(View::k64Bit, "ProTools.exe", "\"D:\\Studio\\PT\\ProTools.exe\"");
                   },
                   {"Pro Tools 23.12.0.105: D:\\Studio\\PT\\ProTools.exe"}},
        FinderCase{"App Paths only, by its Path value",
                   [](ProToolsMachine& m) {
                       m.Install("D:\\LE\\ProToolsLE.exe", {8, 0, 5, 1});
                       m.AppPath(View::k64Bit, "ProToolsLE.exe", "", "D:\\LE;D:\\Shared");
                   },
                   {"Pro Tools LE 8.0.5.1: D:\\LE\\ProToolsLE.exe"}},
        FinderCase{"uninstall entry only; another product's entry is not looked into",
                   [](ProToolsMachine& m) {
                       m.Install("E:\\Audio\\Pro Tools\\ProTools.exe");
                       m.Uninstall(View::k64Bit, "{5A1E}", "Pro Tools 2023.12",
                                   "E:\\Audio\\Pro Tools\\");
                       m.Install("E:\\Link\\ProTools.exe");
                       m.Uninstall(View::k64Bit, "AvidLink", "Avid Link", "E:\\Link");
                   },
                   {"Pro Tools 23.12.0.105: E:\\Audio\\Pro Tools\\ProTools.exe"}},
        FinderCase{"folders only: Avid and Digidesign under both Program Files, Pro Tools* only",
                   [](ProToolsMachine& m) {
                       m.Install(kAvid, {24, 3, 0, 1});
                       m.Install("C:\\Program Files (x86)\\Digidesign\\Pro Tools LE 8\\"
                                 "ProToolsLE.exe",
                                 {8, 0, 0, 0});
                       m.Install("C:\\Program Files\\Avid\\Media Composer\\ProTools.exe");
                       m.Install("C:\\Program Files\\Other\\Pro Tools\\ProTools.exe");
                   },
                   {"Pro Tools 24.3.0.1: C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe",
                    "Pro Tools LE 8.0.0.0: C:\\Program Files (x86)\\Digidesign\\Pro Tools LE "
                    "8\\ProToolsLE.exe"}},
        FinderCase{"found by every place, in every spelling: counted once",
                   [](ProToolsMachine& m) {
                       m.Install(kAvid);
                       m.AppPath(View::k64Bit, "ProTools.exe", kAvid);
                       m.AppPath(View::k32Bit, "ProTools.exe",
                                 "c:\\program files\\AVID\\Pro Tools\\PROTOOLS.EXE");
                       m.AppPath(View::k32Bit, "ProToolsLE.exe", "",
                                 "C:\\Program Files\\Avid\\Pro Tools\\");
                       m.Uninstall(View::k64Bit, "{PT}", "Pro Tools",
                                   "C:\\Program Files\\Avid\\Pro Tools\\\\");
                   },
                   {"Pro Tools 23.12.0.105: C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe"}},
        FinderCase{"a 32-bit program named only in the WOW64 view",
                   [](ProToolsMachine& m) {
                       m.Install("D:\\Legacy\\ProToolsLE.exe", {7, 4, 0, 0});
                       m.AppPath(View::k32Bit, "ProToolsLE.exe", "D:\\Legacy\\ProToolsLE.exe");
                       m.Install("D:\\Legacy 2\\ProTools.exe", {10, 3, 0, 0});
                       m.Uninstall(View::k32Bit, "PT10", "Pro Tools 10", "D:\\Legacy 2");
                   },
                   {"Pro Tools 10.3.0.0: D:\\Legacy 2\\ProTools.exe",
                    "Pro Tools LE 7.4.0.0: D:\\Legacy\\ProToolsLE.exe"}},
        FinderCase{"entries whose file is gone are dropped",
                   [](ProToolsMachine& m) {
                       m.AppPath(View::k64Bit, "ProTools.exe", "D:\\Gone\\ProTools.exe");
                       m.Uninstall(View::k64Bit, "{OLD}", "Pro Tools 12", "D:\\Removed\\");
                       m.AppPath(View::k64Bit, "ProToolsLE.exe", "D:\\LE\\ProToolsLE.exe");
                       m.Install("D:\\LE\\ProToolsLE.exe", {});
                   },
                   {"Pro Tools LE no version: D:\\LE\\ProToolsLE.exe"}},
        FinderCase{"a relative path or a folder named as the program is no program",
                   [](ProToolsMachine& m) {
                       m.Install("C:\\Users\\Studio\\ProTools.exe");
                       m.AppPath(View::k64Bit, "ProTools.exe", "ProTools.exe");
                       m.AppPath(View::k64Bit, "ProToolsLE.exe", "D:\\Odd\\ProToolsLE.exe");
                       m.Install("D:\\Odd\\ProToolsLE.exe\\inside.txt");
                   },
                   {}}),
    [](const ::testing::TestParamInfo<FinderCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

// Windows that names no Program Files folder in the registry still has C:\Program Files; a
// machine whose Program Files is elsewhere is searched there.
TEST(FinderProgramFiles, FollowsTheFoldersTheRegistryNames) {
    {
        platform::sim::Desktop desktop;
        ProToolsMachine machine(desktop);
        machine.Install(kAvid);
        FoundPrograms found = setup::FindProTools();
        ASSERT_EQ(found.Count(), 1);
        EXPECT_STREQ(found.At(0).path, kAvid);
    }
    {
        platform::sim::Desktop desktop;
        ProToolsMachine machine(desktop);
        machine.NameProgramFiles("D:\\Apps", "D:\\Apps (x86)");
        machine.Install(kAvid);
        machine.Install("D:\\Apps (x86)\\Digidesign\\Pro Tools\\ProTools.exe");
        FoundPrograms found = setup::FindProTools();
        ASSERT_EQ(found.Count(), 1);
        EXPECT_STREQ(found.At(0).path, "D:\\Apps (x86)\\Digidesign\\Pro Tools\\ProTools.exe");
    }
}

} // namespace
