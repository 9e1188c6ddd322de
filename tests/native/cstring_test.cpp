// The program's byte string: formatting of the captions and messages, and binary-safe copies.
#include <gtest/gtest.h>

#include <climits>

#include "platform/cstring.h"
#include "tests/native/case_name.h"

namespace {

struct FormatCase {
    const char* format;
    const char* text;
    int number;
    const char* expected;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, SubstitutesTextAndSignedNumbers) {
    CString s;
    s.Format(GetParam().format, GetParam().text, GetParam().number);
    EXPECT_STREQ(s.GetString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Formatting,
                         ::testing::Values(FormatCase{"%s - %d", "Kelvara", 0, "Kelvara - 0"},
                                           FormatCase{"%s - %d", "Kelvara", -1, "Kelvara - -1"},
                                           FormatCase{"%s - %d", "", INT_MIN, " - -2147483648"},
                                           FormatCase{"%s - %d", "K", INT_MAX, "K - 2147483647"},
                                           FormatCase{"%s%%%d%", "a", 5, "a%5%"},
                                           FormatCase{"%s - Waiting to maximize", "Kelvara", 0,
                                                      "Kelvara - Waiting to maximize"}),
                         [](const auto& info) {
                             return testsupport::CaseName(info.index, info.param.expected);
                         });

TEST(CStringBasics, KeepsEmbeddedBytesAndCopiesIndependently) {
    CString a("ab\0cd", 5);
    CString b = a;
    b += "!";
    EXPECT_EQ(a.GetLength(), 5);
    EXPECT_EQ(b.GetLength(), 6);
    EXPECT_FALSE(a == CString("ab"));
    a = a.GetString() + 1; // assigning from its own bytes
    EXPECT_STREQ(a.GetString(), "b");
    EXPECT_STREQ(CString("abc").Left(5).GetString(), "abc");
    EXPECT_STREQ(CString("abc").Mid(3).GetString(), "");
    EXPECT_STREQ(CString(nullptr).GetString(), "");
}

} // namespace
