// The program rule's folder part: a full path ending in a backslash, no "." or ".." step, no
// control or reserved character, and short enough for the longer edition's name to follow.
#include <gtest/gtest.h>

#include <string>

#include "model/folder_rule.h"
#include "platform/sim/desktop.h"

namespace {

TEST(FolderRule, NamesTheFirstFaultOfAFolder) {
    platform::sim::Desktop desktop;
    const std::string longest = "C:\\" + std::string(241, 'a') + "\\"; // 245 + 14 = 259
    const std::string tooLong = "C:\\" + std::string(242, 'a') + "\\";
    const std::pair<std::string, ProgramFault> cases[] = {
        {"C:\\", ProgramFault::kNone},
        {"C:\\\\", ProgramFault::kNone}, // what a launch stores for a drive's root
        {"d:\\Avid\\Pro Tools\\", ProgramFault::kNone},
        {"\\\\studio\\share\\PT\\", ProgramFault::kNone},
        {"\\\\studio\\share\\", ProgramFault::kNone},
        {"D:\\Pro.Tools\\..x\\", ProgramFault::kNone},
        {longest, ProgramFault::kNone},
        {tooLong, ProgramFault::kTooLong},
        {std::string(60000, 'a'), ProgramFault::kTooLong},
        {"", ProgramFault::kFolderNotFull},
        {"Avid\\", ProgramFault::kFolderNotFull},
        {"\\Avid\\", ProgramFault::kFolderNotFull},
        {"1:\\Avid\\", ProgramFault::kFolderNotFull},
        {"D:Avid\\", ProgramFault::kFolderNotFull},
        {"\\\\studio\\", ProgramFault::kFolderNotFull},
        {"\\\\\\share\\", ProgramFault::kFolderNotFull},
        {"..\\..\\..\\windows\\", ProgramFault::kFolderNotFull},
        {"D:\\Avid", ProgramFault::kFolderNoBackslash},
        {"D:\\Avid\\..\\", ProgramFault::kFolderDots},
        {"D:\\.\\Avid\\", ProgramFault::kFolderDots},
        {"C:\\Program Files\\Digidesign\\Pro Tools\\..\\..\\..\\windows\\",
         ProgramFault::kFolderDots},
        {"\\\\studio\\..\\", ProgramFault::kFolderDots},
        {"\\\\.\\C:\\", ProgramFault::kFolderCharacter},
        {"\\\\?\\C:\\PT\\", ProgramFault::kFolderCharacter},
        {"D:\\Av?d\\", ProgramFault::kFolderCharacter},
        {"D:\\A\tB\\", ProgramFault::kFolderCharacter},
        {"D:\\A\nB\\", ProgramFault::kFolderCharacter},
        {"D:\\A:B\\", ProgramFault::kFolderCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.substr(0, 80));
        EXPECT_EQ(CheckProgramFolder(CString(c.first.c_str())), c.second);
    }
}

TEST(FolderRule, ATrailByteThatLooksLikeABackslashIsNoStepEnd) {
    platform::sim::Desktop desktop;
    desktop.codePage = 932;
    // 0x95 0x5C is one character: the folder does not end with a backslash of its own.
    EXPECT_EQ(CheckProgramFolder("D:\\\x95\x5C"), ProgramFault::kFolderNoBackslash);
    EXPECT_EQ(CheckProgramFolder("D:\\\x95\x5C\\"), ProgramFault::kNone);
    // 0x81 0x7C is one character, not "|"; a line break after a lead byte is still one.
    EXPECT_FALSE(HasControlOrReserved("\x81\x7C", "|"));
    EXPECT_TRUE(HasControlOrReserved("\x95\n", ""));
    EXPECT_EQ(CheckProgramFolder("D:\\\x95\x18\\"), ProgramFault::kFolderCharacter);
    desktop.codePage = 1252;
    EXPECT_TRUE(HasControlOrReserved("\x81\x7C", "|"));
}

TEST(FolderRule, AQuotedPartEndsOnACharacterAndSaysItWasCut) {
    platform::sim::Desktop desktop;
    EXPECT_STREQ(QuotedPart("ProTools.exe", 12).GetString(), "ProTools.exe");
    EXPECT_STREQ(QuotedPart("ProTools.exe", 5).GetString(), "ProTo...");
    EXPECT_EQ(QuotedPart(CString(std::string(60000, 'x').c_str()), 100).GetLength(), 103);
    desktop.codePage = 932;
    // A double-byte character that would straddle the bound is left out whole.
    EXPECT_STREQ(QuotedPart("ab\x95\x5C"
                            "cd",
                            3)
                     .GetString(),
                 "ab...");
}

} // namespace
