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
    FoundPrograms found;
    setup::FindProTools(&found);
    std::vector<std::string> lines;
    for (int i = 0; i < found.Count(); ++i)
        lines.push_back(setup::FoundProgramText(found.At(i)).GetString());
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
        // As some installers write it: in quotes, with a space inside, ending in a backslash.
        FinderCase{"uninstall entry only, its InstallLocation in quotes",
                   [](ProToolsMachine& m) {
                       m.Install("F:\\Studio Apps\\Pro Tools\\ProTools.exe", {24, 6, 0, 2});
                       m.Uninstall(View::k64Bit, "{7C3B}", "Pro Tools 2024.6",
                                   "\"F:\\Studio Apps\\Pro Tools\\\"");
                   },
                   {"Pro Tools 24.6.0.2: F:\\Studio Apps\\Pro Tools\\ProTools.exe"}},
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

// The Program Files folders searched are those the registry names, however it names them; with
// none named, C:\Program Files.
struct ProgramFilesCase {
    const char* name;
    std::function<void(ProToolsMachine&)> name32And64;
    std::vector<std::string> expected; // the paths found, in the list's order
};

class FinderProgramFiles : public ::testing::TestWithParam<ProgramFilesCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(FinderProgramFiles, SearchesTheFoldersTheRegistryNames) {
    ProToolsMachine machine(m_desktop);
    GetParam().name32And64(machine);
    machine.Install("C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe", {24, 0, 0, 0});
    machine.Install("C:\\Program Files (x86)\\Avid\\Pro Tools\\ProTools.exe", {23, 0, 0, 0});
    machine.Install("D:\\Apps\\Digidesign\\Pro Tools\\ProTools.exe", {22, 0, 0, 0});
    FoundPrograms found;
    setup::FindProTools(&found);
    std::vector<std::string> paths;
    for (int i = 0; i < found.Count(); ++i)
        paths.push_back(found.At(i).path.GetString());
    EXPECT_EQ(paths, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FinderProgramFiles,
    ::testing::Values(
        ProgramFilesCase{"64-bit Windows",
                         [](ProToolsMachine& m) {
                             m.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)");
                         },
                         {"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe",
                          "C:\\Program Files (x86)\\Avid\\Pro Tools\\ProTools.exe"}},
        ProgramFilesCase{"Wine: no Program Files named in the 32-bit view",
                         [](ProToolsMachine& m) {
                             m.NameProgramFiles("C:\\Program Files", "C:\\Program Files (x86)",
                                                false);
                         },
                         {"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe",
                          "C:\\Program Files (x86)\\Avid\\Pro Tools\\ProTools.exe"}},
        ProgramFilesCase{"32-bit Windows: one folder",
                         [](ProToolsMachine& m) { m.NameOneProgramFiles("C:\\Program Files"); },
                         {"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe"}},
        ProgramFilesCase{"none named: C:\\Program Files",
                         [](ProToolsMachine&) {},
                         {"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe"}},
        ProgramFilesCase{"Program Files on another drive",
                         [](ProToolsMachine& m) { m.NameOneProgramFiles("D:\\Apps"); },
                         {"D:\\Apps\\Digidesign\\Pro Tools\\ProTools.exe"}}),
    [](const ::testing::TestParamInfo<ProgramFilesCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

} // namespace
