// The rule the Wine cases hold a marked program's texts to (tools/testsupport/marked_text): only
// marked entries, or a whole line that is an allowed insert, pass; anything written in code
// beside them shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/testsupport/marked_text.h"

namespace {

struct MarkedRow {
    const char* what;
    std::string text;
    std::vector<std::string> inserts;
    std::vector<std::string> unmarked; // the lines expected to be reported
};

const MarkedRow kRows[] = {
    {"one entry", "[[Pro Tools is already running ]]", {}, {}},
    {"an entry inside another",
     "[[KelvaraConfig: set: [[the command line holds U+03A9.]]]]",
     {},
     {}},
    {"entries on lines of their own, Windows line ends",
     "[[Usage:]]\r\n\r\n[[  show]]\r\n",
     {},
     {}},
    {"an entry that runs over several lines", "\n[[Kelvara is launching\n\nPro Tools]]", {}, {}},
    {"a lead-in written in code",
     "KelvaraConfig: set: [[the command line holds U+03A9.]]\r\n",
     {"set"},
     {"KelvaraConfig: set: [[the command line holds U+03A9.]]"}},
    {"an insert beside its entry", "[[Cannot open ]]C:\\x", {"C:\\x"}, {"[[Cannot open ]]C:\\x"}},
    {"a whole line that is an allowed insert",
     "[[Last run:]]\r\n  2026-12-15 09:14:03 start\r\n",
     {"2026-12-15 09:14:03 start"},
     {}},
    {"a whole line that is no allowed insert",
     "[[Last run:]]\nProgram Delay: 5",
     {"5"},
     {"Program Delay: 5"}},
    {"a sentence after its mark",
     "[[Imported]] into the registry",
     {},
     {"[[Imported]] into the registry"}},
    {"a mark closed twice", "[[a]]]]", {}, {"[[a]]]]"}},
    {"an entry that ends in a bracket of its own", "[[ [Undefined]]]", {}, {}},
    {"a bracket of its own, then a mark closed twice", "[[x]]]]]", {}, {"[[x]]]]]"}},
    {"a mark never closed", "[[Kelvara needs you", {}, {"(a \"[[\" that nothing closes)"}},
    {"two lines, the second in code",
     "[[Edition: Pro Tools]]\nKelvara waits",
     {},
     {"Kelvara waits"}},
};

TEST(MarkedText, ReportsEveryLineWrittenOutsideTheTable) {
    for (const MarkedRow& row : kRows)
        EXPECT_EQ(row.unmarked, testsupport::UnmarkedLines(row.text, row.inserts)) << row.what;
}

TEST(MarkedText, DescribesWhatIsNotMarkedAndNeverPassesAnEmptyText) {
    EXPECT_EQ("", testsupport::DescribeUnmarked("[[&About Kelvara...]]"));
    EXPECT_EQ("nothing shown", testsupport::DescribeUnmarked(""));
    EXPECT_EQ("nothing shown", testsupport::DescribeUnmarked(" \r\n"));
    EXPECT_EQ("not from the string table: \"SetTimer(1) failure.\"",
              testsupport::DescribeUnmarked("SetTimer(1) failure."));
    EXPECT_EQ("not from the string table: \"a\"; \"[[b]] c\"",
              testsupport::DescribeUnmarked("a\n[[b]] c\n[[d]]"));
}

} // namespace
