/*
 * Checks that the block size halves from 32768 to below the input size and once more below that,
 * and that the last block's index counts a short block.
 */
#include "engine/cipher/BlockSize.h"

#include <gtest/gtest.h>

TEST(BlockSize, FollowsTheInputSize)
{
    // 100 gives 64, the first size below it, then 32; any size above 32768 keeps 32768.
    const std::pair<std::int64_t, int> cases[] = {{1, 1},      {2, 1},      {4, 1},        {5, 2},
                                                  {9, 4},      {100, 32},   {1000, 256},   {32768, 8192},
                                                  {32769, 32768}, {10000000, 32768}, {std::int64_t(1) << 40, 32768}};
    for (const auto& [size, expected] : cases) EXPECT_EQ(BlockSizeFor(size), expected) << size;
}

TEST(BlockSize, LastBlockCountsAShortOrFullLastBlock)
{
    EXPECT_EQ(LastBlockIndex(100, 32), 3);     // 32, 32, 32, 4
    EXPECT_EQ(LastBlockIndex(5, 2), 2);        // 2, 2, 1
    EXPECT_EQ(LastBlockIndex(65536, 32768), 1);
    EXPECT_EQ(LastBlockIndex(1, 1), 0);
}
