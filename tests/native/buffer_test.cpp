// platform::Buffer, the heap memory every layer uses in place of pairing malloc and free: what it
// keeps and zeroes when it changes size, and who frees it after a move or a hand-over. The
// sanitizers of the native build catch a double free, a leak or a read past the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/buffer.h"

namespace {

using platform::Buffer;

TEST(BufferSize, KeepsWhatStaysAndZeroesWhatIsNew) {
    Buffer<std::uint32_t> values(4);
    ASSERT_EQ(values.Count(), 4u);
    for (std::size_t i = 0; i < values.Count(); ++i)
        EXPECT_EQ(values[i], 0u) << i;
    for (std::size_t i = 0; i < values.Count(); ++i)
        values[i] = 0xABABABABu;
    // Shrunk and grown again: the values dropped between must not come back.
    ASSERT_TRUE(values.Resize(1));
    ASSERT_TRUE(values.Resize(64));
    EXPECT_EQ(values[0], 0xABABABABu);
    for (std::size_t i = 1; i < values.Count(); ++i)
        EXPECT_EQ(values[i], 0u) << i;
    ASSERT_TRUE(values.Resize(0));
    EXPECT_EQ(values.Count(), 0u);
    EXPECT_EQ(values.Get(), nullptr);
}

TEST(BufferSize, RefusesACountNoHeapHoldsAndStaysAsItWas) {
    Buffer<std::uint64_t> values(3);
    values[2] = 7;
    EXPECT_FALSE(values.Resize(static_cast<std::size_t>(-1) / 4));
    ASSERT_EQ(values.Count(), 3u);
    EXPECT_EQ(values[2], 7u);
}

TEST(BufferOwner, MoveHandsTheMemoryOverOnce) {
    Buffer<char> first(6);
    std::memcpy(first.Get(), "moved", 6);
    const char* memory = first.Get();
    Buffer<char> second(static_cast<Buffer<char>&&>(first));
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(first.Count(), 0u);
    EXPECT_EQ(second.Get(), memory);
    EXPECT_STREQ(second.Get(), "moved");
    Buffer<char> third(2);
    third = static_cast<Buffer<char>&&>(second); // frees third's own two bytes
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_STREQ(third.Get(), "moved");
    EXPECT_EQ(third.Count(), 6u);
}

TEST(BufferOwner, ReleasedMemoryOutlivesTheBufferUntilAdopted) {
    wchar_t* kept = nullptr;
    {
        Buffer<wchar_t> text(3);
        text[0] = L'o';
        text[1] = L'k';
        kept = text.Release();
        EXPECT_EQ(text.Get(), nullptr);
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept[1], L'k'); // still there: a freed block would be a use after free here
    Buffer<wchar_t> back = Buffer<wchar_t>::Adopt(kept, 3);
    EXPECT_EQ(back.Get(), kept);
    EXPECT_EQ(back.Count(), 3u);
    EXPECT_EQ(Buffer<wchar_t>::Adopt(nullptr, 5).Count(), 0u);
}

} // namespace
