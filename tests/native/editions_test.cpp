// The editions: which window class belongs to an executable name, and which edition a browsed
// file name is, ignoring letter case but never splitting a double-byte character.
#include <gtest/gtest.h>

#include <string>

#include "model/editions.h"
#include "platform/mbstring.h"
#include "platform/sim/desktop.h"
#include "tests/native/case_name.h"

namespace {

struct NameCase {
    const char* name;
    const char* wndClass;
    int edition;
};

class ExecutableName : public ::testing::TestWithParam<NameCase> {
protected:
    platform::sim::Desktop m_desktop;
};

TEST_P(ExecutableName, GivesClassAndEdition) {
    EXPECT_STREQ(GetMainWndClass(GetParam().name).GetString(), GetParam().wndClass);
    EXPECT_EQ(EditionFromFileName(GetParam().name), GetParam().edition);
}

INSTANTIATE_TEST_SUITE_P(Table, ExecutableName,
                         ::testing::Values(NameCase{"ProTools.exe", "DigiAppWndClass", 0},
                                           NameCase{"protools.exe", "DigiAppWndClass", 0},
                                           NameCase{"PROTOOLS.EXE", "DigiAppWndClass", 0},
                                           NameCase{"ProToolsLE.exe", "ProToolsMainWndClass", 1},
                                           NameCase{"PROTOOLSLE.EXE", "ProToolsMainWndClass", 1},
                                           NameCase{"", "ProToolsMainWndClass", -1},
                                           NameCase{"ProTools.exe ", "ProToolsMainWndClass", -1},
                                           NameCase{"ProTools", "ProToolsMainWndClass", -1},
                                           NameCase{"Other.exe", "ProToolsMainWndClass", -1}),
                         [](const auto& info) {
                             return testsupport::CaseName(info.index, info.param.name);
                         });

// The program rule's name part, and a chosen path judged as it would be stored.
TEST(ProgramRule, TheNameIsAnEditionsNameAndTheFolderAFullOne) {
    platform::sim::Desktop desktop;
    const std::string longName = std::string(60000, 'a') + ".exe";
    const std::pair<std::string, ProgramFault> names[] = {
        {"ProTools.exe", ProgramFault::kNone},
        {"protoolsLE.EXE", ProgramFault::kNone},
        {"", ProgramFault::kNameEmpty},
        {"notepad.exe", ProgramFault::kNameNotProTools},
        {"ProTools.exe\r\n", ProgramFault::kNameNotProTools},
        {"ProTools.exe ", ProgramFault::kNameNotProTools},
        {longName, ProgramFault::kNameNotProTools},
        {"..\\..\\..\\windows\\notepad.exe", ProgramFault::kNameHasPath},
        {"C:\\Program Files\\Digidesign\\Pro Tools\\ProTools.exe", ProgramFault::kNameHasPath},
        {"sub/ProTools.exe", ProgramFault::kNameHasPath},
        {"C:ProTools.exe", ProgramFault::kNameHasPath},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.first.substr(0, 60));
        EXPECT_EQ(CheckExecutableName(CString(c.first.c_str())), c.second);
    }
    // The name's fault comes before the folder's.
    EXPECT_EQ(CheckProgram("Avid\\", "notepad.exe"), ProgramFault::kNameNotProTools);
    EXPECT_EQ(CheckProgram("Avid\\", "ProTools.exe"), ProgramFault::kFolderNotFull);

    const std::pair<std::string, ProgramFault> chosen[] = {
        {"D:\\Avid\\ProTools.exe", ProgramFault::kNone},
        {"C:\\ProToolsLE.exe", ProgramFault::kNone}, // stored as C:\\ and the name
        {"\\\\studio\\pt\\ProTools.exe", ProgramFault::kNone},
        {"D:\\Avid\\notepad.exe", ProgramFault::kNameNotProTools},
        {"ProTools.exe", ProgramFault::kFolderNotFull},
        {"D:\\Avid\\..\\ProTools.exe", ProgramFault::kFolderDots},
        {"D:\\" + std::string(242, 'x') + "\\ProTools.exe", ProgramFault::kTooLong},
        {"D:\\" + std::string(60000, 'x') + "\\ProTools.exe", ProgramFault::kTooLong},
    };
    for (const auto& c : chosen) {
        SCOPED_TRACE(c.first.substr(0, 60));
        EXPECT_EQ(CheckChosenPath(CString(c.first.c_str())), c.second);
    }
}

TEST(EditionsTable, RowsInListOrder) {
    EXPECT_STREQ(kEditions[0].label, "Pro Tools");
    EXPECT_STREQ(kEditions[1].label, "Pro Tools LE");
    EXPECT_STREQ(kDialogWndClass, "DigiDialogClass");
}

// 0x82 0x60 is a full-width letter in code page 932: its trail byte is the ASCII 'a' of
// another string only in a single-byte code page.
TEST(IgnoringCase, TrailBytesAreComparedExactly) {
    platform::sim::Desktop desktop;
    desktop.codePage = 932;
    EXPECT_TRUE(EqualsIgnoreCase("x\x82\x60.EXE", "X\x82\x60.exe"));
    EXPECT_FALSE(EqualsIgnoreCase("\x82\x41", "\x82\x61")); // trail bytes 'A' and 'a' differ
    EXPECT_FALSE(EqualsIgnoreCase("\x82", "\x82\x41"));
    desktop.codePage = 1252;
    EXPECT_TRUE(EqualsIgnoreCase("\x82\x41", "\x82\x61")); // two single-byte characters
    EXPECT_FALSE(EqualsIgnoreCase("\xC9", "\xE9"));        // only ASCII letters fold
}

} // namespace
