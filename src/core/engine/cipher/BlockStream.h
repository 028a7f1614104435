#pragma once
// Where a pass reads its blocks and writes its results: the text in memory or
// a pair of files. Called once per block, never per byte.
#include <cstdint>

class BlockStream
{
public:
    virtual ~BlockStream() = default;
    // The byte offset of the next read.
    virtual void PositionAt(std::int64_t offset) = 0;
    // Reads exactly length bytes or raises Viginere_Errors.
    virtual void Read(std::uint8_t* block, int length) = 0;
    // Writes exactly length bytes or raises Viginere_Errors.
    virtual void Write(const std::uint8_t* block, int length) = 0;
};
