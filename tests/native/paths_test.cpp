// Splitting paths into folder and file parts, in single-byte and double-byte code pages.
#include <gtest/gtest.h>

#include "model/editions.h"
#include "platform/sim/desktop.h"
#include "tests/native/case_name.h"

namespace {

struct PathCase {
    const char* path;
    const char* folder;
    const char* file;
};

std::string PathCaseName(const ::testing::TestParamInfo<PathCase>& info) {
    return testsupport::CaseName(info.index, info.param.path);
}

class PathSplit : public ::testing::TestWithParam<PathCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(PathSplit, FolderAndFileParts) {
    const PathCase& c = GetParam();
    EXPECT_STREQ(GetFolderPart(c.path).GetString(), c.folder);
    EXPECT_STREQ(GetFilePart(c.path).GetString(), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    SingleByte, PathSplit,
    ::testing::Values(
        PathCase{"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe",
                 "C:\\Program Files\\Digidesign\\Pro Tools", "ProTools.exe"},
        PathCase{"C:\\ProTools.exe", "C:\\", "ProTools.exe"},
        PathCase{"\\ProTools.exe", "\\", "ProTools.exe"},
        PathCase{"ab\\ProTools.exe", "ab\\", "ProTools.exe"},
        PathCase{"abc\\ProTools.exe", "abc", "ProTools.exe"},
        PathCase{"ProTools.exe", "", "ProTools.exe"},
        PathCase{"C:\\Pro Tools\\", "C:\\Pro Tools", ""}, PathCase{"C:\\", "C:\\", ""},
        PathCase{"C:", "", "C:"}, PathCase{"", "", ""},
        PathCase{"C:/Pro Tools/ProTools.exe", "", "C:/Pro Tools/ProTools.exe"},
        // 0x95 0x5C is one character in code page 932, but two here: the 0x5C separates.
        PathCase{"C:\\Tools\\\x95\\x.exe", "C:\\Tools\\\x95", "x.exe"}),
    PathCaseName);

// In code page 932 a trail byte of 0x5C is part of its character, never a separator.
TEST(PathSplitDoubleByte, TrailByteIsNotASeparator) {
    platform::sim::Desktop desktop;
    desktop.codePage = 932;
    EXPECT_STREQ(GetFolderPart("C:\\Tools\\\x95\\x.exe").GetString(), "C:\\Tools");
    EXPECT_STREQ(GetFilePart("C:\\Tools\\\x95\\x.exe").GetString(), "\x95\\x.exe");
    // No backslash before the character: not split at all.
    EXPECT_STREQ(GetFolderPart("\x95\\x.exe").GetString(), "");
    EXPECT_STREQ(GetFilePart("\x95\\x.exe").GetString(), "\x95\\x.exe");
    // A lone lead byte at the very end does not swallow anything past the string.
    EXPECT_STREQ(GetFolderPart("ab\\cd\\\x95").GetString(), "ab\\cd");
}

} // namespace
