// Numbers as the programs write them: every digit, also past 32 bits, where a file's length goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/number_text.h"

namespace {

TEST(NumberText, WritesEveryDigitOfThirtyTwoAndSixtyFourBitValues) {
    EXPECT_STREQ("0", UnsignedText(0).GetString());
    EXPECT_STREQ("4294967295", UnsignedText(UINT32_MAX).GetString());
    EXPECT_STREQ("-2147483648", SignedText(INT32_MIN).GetString());
    EXPECT_STREQ("0", UnsignedText64(0).GetString());
    EXPECT_STREQ("4294967296", UnsignedText64(std::uint64_t{1} << 32).GetString());
    EXPECT_STREQ("18446744073709551615", UnsignedText64(UINT64_MAX).GetString());
}

} // namespace
