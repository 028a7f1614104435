#pragma once
// Blocks of a text held in memory: read from the input text, appended to the result.
#include "engine/cipher/BlockStream.h"

#include <string>

class TextBlockStream : public BlockStream
{
public:
    TextBlockStream(const std::string& input, std::string& result) : input_(input), result_(result) {}

    void PositionAt(std::int64_t offset) override { position_ = static_cast<std::size_t>(offset); }
    void Read(std::uint8_t* block, int length) override;
    // A text ends at its first 0 byte, so a block holding one cannot be
    // appended whole and is refused.
    void Write(const std::uint8_t* block, int length) override;

private:
    const std::string& input_;
    std::string& result_;
    std::size_t position_ = 0;
};
