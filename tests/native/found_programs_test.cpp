// The rules over what a search for Pro Tools found: which entries are kept, how a path found
// twice is counted, their order, their edition and version, and the words each place holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/found_programs.h"
#include "platform/sim/desktop.h"
#include "setup/find_pro_tools.h"
#include "tests/native/case_name.h"

namespace {

using platform::PathKind;

struct Offered {
    const char* path;
    PathKind kind;
    std::vector<std::uint16_t> version; // empty: no version block
};

struct ListCase {
    const char* name;
    std::vector<Offered> offered;
    std::vector<std::string> expected; // FoundProgramText of each entry, in order
};

class FoundProgramList : public ::testing::TestWithParam<ListCase> {
protected:
    platform::sim::Desktop m_desktop; // the code page the path comparisons step through
};

TEST_P(FoundProgramList, KeepsAcceptedFilesOnceInOrder) {
    FoundPrograms list;
    for (const Offered& offer : GetParam().offered)
        list.Offer(offer.path, offer.kind, offer.version.empty() ? nullptr : offer.version.data());
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i)
        texts.push_back(setup::FoundProgramText(list.At(i)).GetString());
    EXPECT_EQ(texts, GetParam().expected);
}

const std::vector<std::uint16_t> k2023{23, 12, 0, 105};
const std::vector<std::uint16_t> k2024{24, 3, 1, 7};
const std::vector<std::uint16_t> k2023Later{23, 12, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    Table, FoundProgramList,
    ::testing::Values(
        ListCase{"nothing offered", {}, {}},
        ListCase{"one program",
                 {{"C:\\Avid\\ProTools.exe", PathKind::kFile, k2023}},
                 {"Pro Tools 23.12.0.105: C:\\Avid\\ProTools.exe"}},
        ListCase{"the edition follows the file name in any letter case",
                 {{"C:\\PT\\protoolsle.EXE", PathKind::kFile, {}}},
                 {"Pro Tools LE no version: C:\\PT\\protoolsle.EXE"}},
        ListCase{"a gone file, a folder and another program are dropped",
                 {{"C:\\Gone\\ProTools.exe", PathKind::kNone, {}},
                  {"C:\\Odd\\ProTools.exe", PathKind::kFolder, {}},
                  {"C:\\PT\\notepad.exe", PathKind::kFile, k2023}},
                 {}},
        ListCase{"found twice in two spellings: counted once, as first found",
                 {{"C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe", PathKind::kFile, k2023},
                  {"c:\\PROGRAM FILES\\avid\\pro tools\\PROTOOLS.EXE", PathKind::kFile, k2023}},
                 {"Pro Tools 23.12.0.105: C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe"}},
        ListCase{"newest first, by each number in turn; no version block last",
                 {{"C:\\A\\ProTools.exe", PathKind::kFile, {}},
                  {"C:\\B\\ProTools.exe", PathKind::kFile, k2023},
                  {"C:\\C\\ProTools.exe", PathKind::kFile, k2024},
                  {"C:\\D\\ProTools.exe", PathKind::kFile, k2023Later}},
                 {"Pro Tools 24.3.1.7: C:\\C\\ProTools.exe",
                  "Pro Tools 23.12.1.2: C:\\D\\ProTools.exe",
                  "Pro Tools 23.12.0.105: C:\\B\\ProTools.exe",
                  "Pro Tools no version: C:\\A\\ProTools.exe"}},
        ListCase{"one version: Pro Tools before Pro Tools LE, then by path in any case",
                 {{"C:\\b\\ProToolsLE.exe", PathKind::kFile, k2023},
                  {"C:\\B\\ProTools.exe", PathKind::kFile, k2023},
                  {"C:\\a\\ProTools.exe", PathKind::kFile, k2023}},
                 {"Pro Tools 23.12.0.105: C:\\a\\ProTools.exe",
                  "Pro Tools 23.12.0.105: C:\\B\\ProTools.exe",
                  "Pro Tools LE 23.12.0.105: C:\\b\\ProToolsLE.exe"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        return testsupport::CaseName(info.index, info.param.name);
    });

TEST(FoundProgramListFull, KeepsTheNewestWhenMoreAreOfferedThanItHolds) {
    platform::sim::Desktop desktop;
    FoundPrograms list;
    // Offered oldest first, one more than the list holds.
    for (std::uint16_t i = 0; i <= kMaxFoundPrograms; ++i) {
        const std::uint16_t version[4] = {static_cast<std::uint16_t>(10 + i), 0, 0, 0};
        CString path;
        path.Format("C:\\PT%d\\ProTools.exe", static_cast<int>(i));
        list.Offer(path, PathKind::kFile, version);
    }
    ASSERT_EQ(list.Count(), kMaxFoundPrograms);
    EXPECT_EQ(list.At(0).version[0], 10 + kMaxFoundPrograms);
    EXPECT_EQ(list.At(kMaxFoundPrograms - 1).version[0], 11); // the oldest, 10, dropped out
    // An older one offered to the full list does not get in.
    const std::uint16_t old[4] = {1, 0, 0, 0};
    list.Offer("C:\\Old\\ProTools.exe", PathKind::kFile, old);
    EXPECT_EQ(list.At(kMaxFoundPrograms - 1).version[0], 11);
}

// A row too long for its box gives up folders from its middle, never the file name at its end.
TEST(FoundProgramShortened, GivesUpTheMiddleFoldersAndKeepsTheFileName) {
    platform::sim::Desktop desktop;
    const char* avid = "C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe"; // 44 characters
    const struct {
        const char* path;
        int maxChars;
        const char* expected;
    } cases[] = {
        {avid, 44, avid},
        {avid, 43, "C:\\Program Files\\...\\Pro Tools\\ProTools.exe"},
        {avid, 33, "C:\\Program Files\\...\\ProTools.exe"},
        {avid, 32, "C:\\...\\Pro Tools\\ProTools.exe"},
        {avid, 29, "C:\\...\\Pro Tools\\ProTools.exe"},
        {avid, 28, "C:\\...\\ProTools.exe"},
        // Too narrow even for the drive: the file name stays whole.
        {avid, 10, "...\\ProTools.exe"},
        {"\\\\studio\\share\\Avid\\Pro Tools\\ProTools.exe", 30, "\\\\studio\\...\\ProTools.exe"},
        // Nothing between the drive and the file to leave out.
        {"C:\\ProTools.exe", 5, "C:\\ProTools.exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(PathShortenedInMiddle(c.path, c.maxChars).GetString()), c.expected)
            << c.path << " in " << c.maxChars;

    // In code page 932 the trail byte of 0x95 0x5C is no backslash: no cut falls inside the
    // character, and it counts as one.
    desktop.codePage = 932;
    EXPECT_EQ(std::string(PathShortenedInMiddle("C:\\Program Files\\\x95\x5C"
                                                "Avid\\Pro Tools\\ProTools.exe",
                                                34)
                              .GetString()),
              "C:\\Program Files\\...\\ProTools.exe");

    // The row keeps its edition and version whole and shortens only the path.
    FoundPrograms list;
    const std::uint16_t version[4] = {24, 3, 0, 1};
    list.Offer(avid, PathKind::kFile, version);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(std::string(setup::FoundProgramShortText(list.At(0), 53).GetString()),
              "Pro Tools 24.3.0.1: C:\\Program Files\\...\\ProTools.exe");
    EXPECT_EQ(std::string(setup::FoundProgramShortText(list.At(0), 64).GetString()),
              std::string("Pro Tools 24.3.0.1: ") + avid);
}

TEST(FoundProgramPlaces, TheWordsEachPlaceHolds) {
    platform::sim::Desktop desktop;
    const std::pair<const char*, const char*> unquoted[] = {
        {"\"C:\\Avid\\ProTools.exe\"", "C:\\Avid\\ProTools.exe"},
        {"  C:\\Avid\\ProTools.exe ", "C:\\Avid\\ProTools.exe"},
        {"C:\\Avid\\ProTools.exe", "C:\\Avid\\ProTools.exe"},
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& c : unquoted)
        EXPECT_EQ(std::string(UnquotedPath(c.first).GetString()), c.second) << c.first;
    const std::pair<const char*, const char*> firstFolder[] = {
        {"C:\\Avid\\Pro Tools;C:\\Avid\\Shared", "C:\\Avid\\Pro Tools"},
        {"\"C:\\Avid\\Pro Tools\\\";", "C:\\Avid\\Pro Tools\\"},
        {"C:\\Avid\\Pro Tools", "C:\\Avid\\Pro Tools"},
        {";C:\\Avid", ""},
    };
    for (const auto& c : firstFolder)
        EXPECT_EQ(std::string(FirstFolderOfList(c.first).GetString()), c.second) << c.first;
    const std::pair<const char*, const char*> joined[] = {
        {"C:\\Avid", "C:\\Avid\\ProTools.exe"},
        {"C:\\Avid\\", "C:\\Avid\\ProTools.exe"},
        {"C:\\", "C:\\ProTools.exe"},
    };
    for (const auto& c : joined)
        EXPECT_EQ(std::string(JoinPath(c.first, "ProTools.exe").GetString()), c.second) << c.first;
    for (const char* name : {"Pro Tools", "Pro Tools 2023.12", "pro tools | Ultimate"})
        EXPECT_TRUE(IsProToolsDisplayName(name)) << name;
    for (const char* name : {"", "Pro Tool", "Avid Pro Tools", "ProTools"})
        EXPECT_FALSE(IsProToolsDisplayName(name)) << name;
    for (const char* path : {"C:\\PT\\ProTools.exe", "d:\\x", "\\\\studio\\share\\ProTools.exe"})
        EXPECT_TRUE(IsAbsolutePath(path)) << path;
    for (const char* path :
         {"", "C:", "C:PT\\ProTools.exe", "ProTools.exe", "\\PT\\ProTools.exe", "1:\\PT"})
        EXPECT_FALSE(IsAbsolutePath(path)) << path;
}

} // namespace
