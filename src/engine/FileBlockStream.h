#pragma once
// Blocks of a file run: read from one open file at a position, written one
// after the other to another, whole blocks at a time.
#include "engine/BlockStream.h"
#include "engine/FileOperations.h"

class FileBlockStream : public BlockStream
{
public:
    FileBlockStream(int readFrom, int writeTo, FileOperations& files)
        : readFrom_(readFrom), writeTo_(writeTo), files_(files)
    {
    }

    void PositionAt(std::int64_t offset) override { position_ = offset; }
    void Read(std::uint8_t* block, int length) override;
    void Write(const std::uint8_t* block, int length) override;

private:
    int readFrom_;
    int writeTo_;
    FileOperations& files_;
    std::int64_t position_ = 0;
};
