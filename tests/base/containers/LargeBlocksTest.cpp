#include "base/containers/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>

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

TEST(LargeBlocksTest, ABlockTooLargeToCountIsRefused)
{
    LargeBlockAllocator<Wide> allocator;
    EXPECT_THROW(static_cast<void>(allocator.allocate(static_cast<std::size_t>(-1) / 8)), std::bad_array_new_length);
    EXPECT_THROW(static_cast<void>(allocator.allocate(static_cast<std::size_t>(-1) / 64)), std::bad_alloc);
}

} // namespace Base
