// The string table's insertion and the reading of the compiled tables the simulated desktop
// answers from.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/sim/compiled_texts.h"
#include "platform/sim/desktop.h"
#include "platform/string_table.h"
#include "res/resource.h"

namespace {

struct InsertCase {
    const char* name;
    const char* pattern;
    const char* expected;
};

class Insertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(Insertion, PutsEachInsertWhereItsNumberStands) {
    CString text = platform::InsertInto(GetParam().pattern, {"one", "two", "100%"});
    EXPECT_STREQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Insertion,
    ::testing::Values(InsertCase{"InOrder", "%1 and %2", "one and two"},
                      InsertCase{"AnotherLanguagesOrder", "%2, then %1", "two, then one"},
                      InsertCase{"Twice", "%1/%1", "one/one"},
                      InsertCase{"PercentSign", "50%% of %1", "50% of one"},
                      InsertCase{"InsertWithPercentIsNotReadAgain", "%3 %1", "100% one"},
                      InsertCase{"NoSuchInsertStaysVisible", "%1 %4", "one %4"},
                      InsertCase{"ZeroIsNoInsert", "%0", "%0"},
                      InsertCase{"TrailingPercent", "%1%", "one%"},
                      InsertCase{"DigitAfterInsert", "%12", "one2"},
                      InsertCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class StringTable : public ::testing::Test {
protected:
    platform::sim::Desktop m_desktop;
};

// The About item's text is in Kelvara's table (res/launcher_texts.rc), compiled as the program's.
TEST_F(StringTable, ReadsTheProgramsCompiledEntries) {
    EXPECT_STREQ(platform::LoadText(IDS_ABOUTBOX), "&About Kelvara...");
    EXPECT_STREQ(platform::LoadText(0xFFFF), "");
}

TEST_F(StringTable, TestsEntryStandsInAndMarksShowWhereTextsCameFrom) {
    m_desktop.stringTable[IDS_ABOUTBOX] = "Pick %1";
    EXPECT_STREQ(platform::FormatText(IDS_ABOUTBOX, {"me"}), "Pick me");
    m_desktop.markTexts = true;
    EXPECT_STREQ(platform::FormatText(IDS_ABOUTBOX, {"me"}), "[[Pick me]]");
    m_desktop.stringTable[IDS_ABOUTBOX] = "";
    EXPECT_STREQ(platform::LoadText(IDS_ABOUTBOX), ""); // nothing to mark
}

// One string table resource as the resource compiler writes it: the header (sizes, type 6,
// name = block number, language), then sixteen counted UTF-16 texts.
std::string Block(std::uint16_t number, const std::map<int, std::u16string>& texts) {
    std::string data;
    for (int i = 0; i < 16; ++i) {
        auto found = texts.find(i);
        std::u16string text = found == texts.end() ? u"" : found->second;
        data.push_back(static_cast<char>(text.size() & 0xFF));
        data.push_back(static_cast<char>(text.size() >> 8));
        for (char16_t unit : text) {
            data.push_back(static_cast<char>(unit & 0xFF));
            data.push_back(static_cast<char>(unit >> 8));
        }
    }
    auto word32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    };
    std::string header = word32(static_cast<std::uint32_t>(data.size())) + word32(32);
    header += std::string("\xFF\xFF\x06\x00", 4);
    header += std::string("\xFF\xFF", 2) + static_cast<char>(number) + '\0';
    header += std::string(16, '\0'); // data version, flags, language, version, characteristics
    std::string whole = header + data;
    whole.append((4 - whole.size() % 4) % 4, '\0');
    return whole;
}

TEST(CompiledTexts, ReadsEveryBlocksEntriesByTheirIds) {
    std::string file = Block(1, {{1, u"first"}, {15, u"last of block 1"}}) +
                       Block(7, {{0, u"id 96"}, {3, u"\u03A9"}});
    std::map<UINT, std::u16string> entries;
    ASSERT_TRUE(platform::sim::ReadStringTables(file, &entries));
    std::map<UINT, std::u16string> expected = {
        {1, u"first"}, {15, u"last of block 1"}, {96, u"id 96"}, {99, u"\u03A9"}};
    EXPECT_EQ(entries, expected);
}

TEST(CompiledTexts, RefusesAFileCutShort) {
    std::string file = Block(1, {{1, u"first"}});
    std::map<UINT, std::u16string> entries;
    EXPECT_FALSE(platform::sim::ReadStringTables(file.substr(0, file.size() - 8), &entries));
}

} // namespace
