/*
 * Derives the block size and the last block's index from an input's byte count.
 */
#include "engine/cipher/BlockSize.h"

int BlockSizeFor(std::int64_t size)
{
    // For size 100, halving stops at 64 and the next step gives 32.
    int blockSize = kLargestBlock;
    while (blockSize > 0 && blockSize >= size) blockSize /= 2;
    if (blockSize < kLargestBlock) blockSize /= 2;
    return blockSize == 0 ? 1 : blockSize;
}

std::int64_t LastBlockIndex(std::int64_t size, int blockSize)
{
    std::int64_t last = size / blockSize;
    if (size % blockSize == 0) --last;
    return last;
}
