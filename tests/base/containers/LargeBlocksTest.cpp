#include "base/containers/LargeBlocks.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace Base {

struct alignas(32) Wide
{
    std::uint64_t value[4];
};

TEST(LargeBlocksTest, AVectorKeepsItsItemsAndAlignmentAsItGrowsFromTheHeapToMappedBlocks)
{
    // From a few bytes to tens of megabytes: each growth moves the items into a block of the other kind or a larger
    // one of the same, and frees the old one.
    LargeVector<Wide> items;
    for (std::uint64_t index = 0; index < 1'000'000; ++index) {
        items.push_back({{index, ~index, index * 3, 7}});
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(items.data()) % alignof(Wide), 0u) << index;
    }
    for (std::uint64_t index = 0; index < items.size(); index += 4'999) {
        EXPECT_EQ(items[index].value[0], index);
        EXPECT_EQ(items[index].value[1], ~index);
        EXPECT_EQ(items[index].value[2], index * 3);
    }
    items.resize(10);
    items.shrink_to_fit();
    EXPECT_EQ(items.back().value[0], 9u);
}

TEST(LargeBlocksTest, AFreedBlockIsUsedAgainOnlyForASizeThatItHoldsWithoutMuchToSpare)
{
    constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
    struct Case
    {
        std::size_t freed;
        std::size_t asked;
        bool isReused;
    };
    const Case cases[] = {
        {4 * MEGABYTE, 4 * MEGABYTE, true},
        {4 * MEGABYTE, 3 * MEGABYTE, true},
        {4 * MEGABYTE, 5 * MEGABYTE, false},
        {16 * MEGABYTE, 4 * MEGABYTE, false},
    };
    for (const Case& test : cases) {
        void* freed = AllocateLargeBlock(test.freed, 64);
        FreeLargeBlock(freed, test.freed, 64);
        auto* asked = static_cast<std::uint8_t*>(AllocateLargeBlock(test.asked, 64));
        EXPECT_EQ(asked == freed, test.isReused) << test.freed << " " << test.asked;
        std::fill_n(asked, test.asked, std::uint8_t{0x5a});
        EXPECT_EQ(asked[test.asked - 1], 0x5a);
        FreeLargeBlock(asked, test.asked, 64);
    }
}

TEST(LargeBlocksTest, ABlockUsedAgainForLessGivesBackWhatItNoLongerHolds)
{
    // It is freed by the size that it was asked for, so the rest of its pages would stay mapped for good: a run of
    // bakes grew by tens of megabytes a bake. No other test frees a block of 18 to 26 MB.
    constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
    constexpr std::size_t FREED = 26 * MEGABYTE;
    constexpr std::size_t ASKED = 18 * MEGABYTE;
    void* freed = AllocateLargeBlock(FREED, 64);
    FreeLargeBlock(freed, FREED, 64);
    auto* asked = static_cast<std::uint8_t*>(AllocateLargeBlock(ASKED, 64));
    ASSERT_EQ(asked, freed);

    std::vector<unsigned char> residence((FREED - ASKED) / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    EXPECT_EQ(mincore(asked + ASKED, FREED - ASKED, residence.data()), -1);
    EXPECT_EQ(errno, ENOMEM);
    std::fill_n(asked, ASKED, std::uint8_t{0x5a});
    EXPECT_EQ(asked[ASKED - 1], 0x5a);
    FreeLargeBlock(asked, ASKED, 64);
}

TEST(LargeBlocksTest, WhatABlockHoldsPastItsLastWholeHugePageIsClearedOnlyAsItIsFilled)
{
    // Rounded up to a huge page, the block's last one was cleared whole by the first byte written into it. Larger than
    // any block that the other tests free, so that it is mapped afresh in whatever order they run.
    constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
    constexpr std::size_t ASKED = 41 * MEGABYTE;
    constexpr std::size_t FILLED = 40 * MEGABYTE + 1;
    auto* block = static_cast<std::uint8_t*>(AllocateLargeBlock(ASKED, 64));
    std::fill_n(block, FILLED, std::uint8_t{0x5a});

    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t unfilled = (FILLED + page - 1) / page * page;
    std::vector<unsigned char> residence((ASKED - unfilled) / page);
    ASSERT_EQ(mincore(block + unfilled, ASKED - unfilled, residence.data()), 0);
    EXPECT_EQ(std::ranges::count_if(residence, [](unsigned char flags) { return flags & 1; }), 0);
    FreeLargeBlock(block, ASKED, 64);
}

TEST(LargeBlocksTest, ABlockTooLargeToCountIsRefused)
{
    LargeBlockAllocator<Wide> allocator;
    EXPECT_THROW(static_cast<void>(allocator.allocate(static_cast<std::size_t>(-1) / 8)), std::bad_array_new_length);
    EXPECT_THROW(static_cast<void>(allocator.allocate(static_cast<std::size_t>(-1) / 64)), std::bad_alloc);
}

} // namespace Base
