// The program's byte string: formatting of the captions and messages, and binary-safe copies.
#include <gtest/gtest.h>

#include <climits>
#include <string>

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

// Appending grows the buffer geometrically: building a text of any size piece by piece copies
// the bytes already there a bounded number of times, as a reader of a large file does.
struct GrowthCase {
    const char* name;
    std::size_t piece; // bytes per append
    std::size_t total; // bytes at the end
};

class AppendGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(AppendGrowth, ReallocatesLogarithmicallyAndCopiesLinearly) {
    const GrowthCase& c = GetParam();
    CString piece;
    for (std::size_t i = 0; i < c.piece; ++i)
        piece += CString(i % 2 ? "b" : "a");
    CString text;
    // A new buffer is allocated while the old one is still held, so it lies elsewhere: each move
    // of the text shows as a new address, and copies the bytes already there.
    int reallocations = 0;
    std::size_t copied = 0;
    const char* buffer = text.GetString();
    while (static_cast<std::size_t>(text.GetLength()) < c.total) {
        std::size_t before = static_cast<std::size_t>(text.GetLength());
        text += piece;
        if (text.GetString() != buffer) {
            ++reallocations;
            copied += before;
            buffer = text.GetString();
        }
    }
    ASSERT_EQ(static_cast<std::size_t>(text.GetLength()), c.total);
    for (std::size_t i = 0; i < c.total; i += 4099)
        ASSERT_EQ(text[static_cast<int>(i)], (i % c.piece) % 2 ? 'b' : 'a') << i;
    EXPECT_EQ(text.GetString()[c.total], '\0');
    std::size_t appends = c.total / c.piece;
    int log2 = 0;
    for (std::size_t n = appends; n > 1; n /= 2)
        ++log2;
    EXPECT_LE(reallocations, 2 * log2 + 4) << appends << " appends";
    EXPECT_LE(copied, 3 * c.total);
}

INSTANTIATE_TEST_SUITE_P(Table, AppendGrowth,
                         ::testing::Values(GrowthCase{"OneByteAtATime", 1, 200000},
                                           GrowthCase{"LogLines", 97, 97 * 4000},
                                           GrowthCase{"ReadChunks", 16384, 16384 * 640}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CStringBasics, AppendsItselfAndKeepsCopiesApart) {
    CString a("abc");
    for (int i = 0; i < 5; ++i)
        a += a; // the source is the buffer that grows
    ASSERT_EQ(a.GetLength(), 3 * 32);
    for (int i = 0; i < a.GetLength(); ++i)
        ASSERT_EQ(a[i], "abc"[i % 3]) << i;
    CString b = a; // a copy holds its own bytes: appending to one leaves the other
    a += "x";
    b += "y";
    EXPECT_EQ(a[96], 'x');
    EXPECT_EQ(b[96], 'y');
    CString moved = static_cast<CString&&>(a);
    moved += "z";
    EXPECT_EQ(moved.GetLength(), 98);
    EXPECT_EQ(a.GetLength(), 0);
    EXPECT_STREQ(a.GetString(), "");
    a += "after a move";
    EXPECT_STREQ(a.GetString(), "after a move");
}

} // namespace
