// The rules that decide what to start and what a placement file means, given what the caller
// found on the disk: no file system is involved. The desktop answers only the code-page question
// that comparing names ignoring letter case asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/editions.h"
#include "model/placement_record.h"
#include "platform/sim/desktop.h"
#include "tests/native/case_name.h"

namespace {

using testsupport::CaseName;

struct ExecutableCase {
    const char* path;
    platform::PathKind found;
    ExecutableCheck expected;
};

class ExecutableRule : public ::testing::TestWithParam<ExecutableCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(ExecutableRule, AcceptsOnlyAnExistingFileOfAnEditionsName) {
    EXPECT_EQ(CheckExecutable(GetParam().path, GetParam().found), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExecutableRule,
    ::testing::Values(
        ExecutableCase{"D:\\PT\\ProTools.exe", platform::PathKind::kFile,
                       ExecutableCheck::kAccepted},
        ExecutableCase{"D:\\PT\\protoolsLE.EXE", platform::PathKind::kFile,
                       ExecutableCheck::kAccepted},
        ExecutableCase{"E:\\ProTools.exe", platform::PathKind::kFile, ExecutableCheck::kAccepted},
        ExecutableCase{"D:\\PT\\ProTools.exe", platform::PathKind::kNone,
                       ExecutableCheck::kMissing},
        // Judged before the name: a folder is never started, whatever it is called.
        ExecutableCase{"D:\\PT\\ProTools.exe", platform::PathKind::kFolder,
                       ExecutableCheck::kFolder},
        ExecutableCase{"D:\\PT\\Start.exe", platform::PathKind::kFolder, ExecutableCheck::kFolder},
        ExecutableCase{"D:\\PT\\Start.exe", platform::PathKind::kFile,
                       ExecutableCheck::kNotProTools},
        ExecutableCase{"D:\\ProTools.exe\\Start.exe", platform::PathKind::kFile,
                       ExecutableCheck::kNotProTools},
        ExecutableCase{"D:\\PT\\ProTools.exe.lnk", platform::PathKind::kFile,
                       ExecutableCheck::kNotProTools}),
    [](const auto& info) { return CaseName(info.index, info.param.path); });

// The paths a resolution asked about, and the ones that exist, for the query handed in.
std::set<std::string> g_existing;
std::vector<std::string> g_asked;

bool Exists(const char* path) {
    g_asked.emplace_back(path);
    return g_existing.count(path) > 0;
}

struct TargetCase {
    const char* name;
    const char* folder;
    const char* exeName;
    std::set<std::string> existing;
    bool found;
    bool fellBackToLe;
    const char* fullPath;
    const char* wndClass;
    std::vector<std::string> asked;
};

class TargetRule : public ::testing::TestWithParam<TargetCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(TargetRule, StartsTheStoredExecutableElseLeInTheSameFolder) {
    const TargetCase& c = GetParam();
    g_existing = c.existing;
    g_asked.clear();
    LaunchTarget target = ResolveLaunchTarget(c.folder, c.exeName, Exists);
    EXPECT_EQ(target.found, c.found);
    EXPECT_EQ(target.fellBackToLe, c.fellBackToLe);
    EXPECT_STREQ(target.fullPath.GetString(), c.fullPath);
    EXPECT_STREQ(target.wndClass.GetString(), c.wndClass);
    EXPECT_EQ(g_asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TargetRule,
    ::testing::Values(TargetCase{"Stored",
                                 "D:\\PT\\",
                                 "ProTools.exe",
                                 {"D:\\PT\\ProTools.exe"},
                                 true,
                                 false,
                                 "D:\\PT\\ProTools.exe",
                                 "DigiAppWndClass",
                                 {"D:\\PT\\ProTools.exe"}},
                      TargetCase{"StoredInOtherCase",
                                 "D:\\PT\\",
                                 "PROTOOLS.EXE",
                                 {"D:\\PT\\PROTOOLS.EXE"},
                                 true,
                                 false,
                                 "D:\\PT\\PROTOOLS.EXE",
                                 "DigiAppWndClass",
                                 {"D:\\PT\\PROTOOLS.EXE"}},
                      TargetCase{"LeInstead",
                                 "D:\\PT\\",
                                 "ProTools.exe",
                                 {"D:\\PT\\ProToolsLE.exe"},
                                 true,
                                 true,
                                 "D:\\PT\\ProToolsLE.exe",
                                 "ProToolsMainWndClass",
                                 {"D:\\PT\\ProTools.exe", "D:\\PT\\ProToolsLE.exe"}},
                      TargetCase{"Neither",
                                 "D:\\PT\\",
                                 "ProTools.exe",
                                 {},
                                 false,
                                 false,
                                 "D:\\PT\\ProTools.exe",
                                 "",
                                 {"D:\\PT\\ProTools.exe", "D:\\PT\\ProToolsLE.exe"}},
                      // A folder that breaks the program rule is found nowhere and asked
                      // about never; a name that breaks it leaves only LE beside it.
                      TargetCase{"FolderWithoutBackslash",
                                 "D:\\PT",
                                 "ProTools.exe",
                                 {"D:\\PTProTools.exe", "D:\\PTProToolsLE.exe"},
                                 false,
                                 false,
                                 "D:\\PTProTools.exe",
                                 "",
                                 {}},
                      TargetCase{"FolderThroughDots",
                                 "D:\\PT\\..\\Windows\\",
                                 "ProTools.exe",
                                 {"D:\\PT\\..\\Windows\\ProTools.exe"},
                                 false,
                                 false,
                                 "D:\\PT\\..\\Windows\\ProTools.exe",
                                 "",
                                 {}},
                      TargetCase{"AnotherProgram",
                                 "D:\\PT\\",
                                 "notepad.exe",
                                 {"D:\\PT\\notepad.exe"},
                                 false,
                                 false,
                                 "D:\\PT\\notepad.exe",
                                 "",
                                 {"D:\\PT\\ProToolsLE.exe"}},
                      TargetCase{"EmptyNameLeBeside",
                                 "D:\\PT\\",
                                 "",
                                 {"D:\\PT\\", "D:\\PT\\ProToolsLE.exe"},
                                 true,
                                 true,
                                 "D:\\PT\\ProToolsLE.exe",
                                 "ProToolsMainWndClass",
                                 {"D:\\PT\\ProToolsLE.exe"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    std::size_t size;
    PlacementFileState state;
};

class PlacementRule : public ::testing::TestWithParam<PlacementCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(PlacementRule, AppliesAWholeRecordAndReportsTheSize) {
    const PlacementCase& c = GetParam();
    PlacementRecord stored{};
    stored.length = 44;
    stored.showCmd = 3;
    stored.left = -8;
    stored.bottom = 1050;
    std::uint8_t bytes[kPlacementRecordSize];
    EncodePlacement(stored, bytes);
    PlacementFile file = JudgePlacementFile(bytes, c.size);
    EXPECT_EQ(file.state, c.state);
    EXPECT_EQ(file.size, c.size);
    if (c.state == PlacementFileState::kApplies) {
        EXPECT_EQ(file.record.showCmd, 3u);
        EXPECT_EQ(file.record.left, -8);
        EXPECT_EQ(file.record.bottom, 1050);
    } else {
        EXPECT_EQ(file.record.showCmd, 0u) << "a partial record is left untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementRule,
    ::testing::Values(PlacementCase{"Empty", 0, PlacementFileState::kTooShort},
                      PlacementCase{"OneByteShort", 43, PlacementFileState::kTooShort},
                      PlacementCase{"Exact", 44, PlacementFileState::kApplies},
                      PlacementCase{"Longer", 4000, PlacementFileState::kApplies},
                      PlacementCase{"CountedToTheCap", kCountedSize, PlacementFileState::kApplies}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
