// The rule for a "Program Folder" that travels to another machine.
#include <gtest/gtest.h>

#include "model/folder_rule.h"
#include "platform/sim/desktop.h"

namespace {

TEST(FolderRule, NamesTheFirstReasonAFolderMayNotWorkElsewhere) {
    platform::sim::Desktop desktop;
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\", nullptr},
        {"d:\\Avid\\Pro Tools\\", nullptr},
        {"\\\\studio\\share\\PT\\", nullptr},
        {"D:\\Pro.Tools\\..x\\", nullptr},
        {"", "it is not a full path"},
        {"Avid\\", "it is not a full path"},
        {"\\Avid\\", "it is not a full path"},
        {"1:\\Avid\\", "it is not a full path"},
        {"D:Avid\\", "it is not a full path"},
        {"D:\\Avid", "it does not end with a backslash"},
        {"D:\\Avid\\..\\", "it steps through"},
        {"D:\\.\\Avid\\", "it steps through"},
        {"\\\\studio\\..\\", "it steps through"},
        {"D:\\Av?d\\", "it holds a character"},
        {"D:\\A\tB\\", "it holds a character"},
        {"D:\\A:B\\", "it holds a character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const char* fault = FolderFault(c.first);
        if (!c.second)
            EXPECT_EQ(fault, nullptr) << fault;
        else
            EXPECT_EQ(std::string(fault ? fault : "").rfind(c.second, 0), 0u) << fault;
    }
}

TEST(FolderRule, ATrailByteThatLooksLikeABackslashIsNoStepEnd) {
    platform::sim::Desktop desktop;
    desktop.codePage = 932;
    // 0x95 0x5C is one character: the folder does not end with a backslash of its own.
    EXPECT_NE(FolderFault("D:\\\x95\x5C"), nullptr);
    EXPECT_EQ(FolderFault("D:\\\x95\x5C\\"), nullptr);
    // 0x81 0x7C is one character, not "|".
    EXPECT_FALSE(HasControlOrReserved("\x81\x7C", "|"));
    desktop.codePage = 1252;
    EXPECT_TRUE(HasControlOrReserved("\x81\x7C", "|"));
}

} // namespace
