#pragma once
// How an input is cut into blocks: the block size follows from the input size,
// and every block but the last has exactly that size.
#include <cstdint>

constexpr int kLargestBlock = 32768;

// The block size for an input of size bytes (size > 0): 32768 above 32768
// bytes, otherwise a power of two between a quarter and a half of the size, and
// 1 for inputs of 1 to 4 bytes.
int BlockSizeFor(std::int64_t size);

// The index of the last block (number of blocks less one); size > 0.
std::int64_t LastBlockIndex(std::int64_t size, int blockSize);
