/*
 * Lets a cipher run work on text in memory. Read copies from the input at the offset PositionAt
 * set, and Write appends to the caller's result string. Both raise Viginere_Errors when a block
 * cannot move whole.
 */
#include "engine/text/TextBlockStream.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

#include <cstring>

void TextBlockStream::Read(std::uint8_t* block, int length)
{
    // A position at or past the input's end counts as nothing left, so the copy takes 0 bytes and
    // the read raises.
    const std::size_t available = position_ < input_.size() ? input_.size() - position_ : 0;
    const std::size_t count = std::min(available, static_cast<std::size_t>(length));
    std::memcpy(block, input_.data() + position_, count);
    position_ += count;
    if (count != static_cast<std::size_t>(length))
        throw Viginere_Errors(EngineMessages::ShortRead(static_cast<std::int64_t>(count), length));
}

void TextBlockStream::Write(const std::uint8_t* block, int length)
{
    // The result grows to the input's size; taking that room at once spares
    // copying it over and over as it grows.
    if (result_.empty()) result_.reserve(input_.size());
    const void* zero = std::memchr(block, 0, static_cast<std::size_t>(length));
    // This counts the bytes before the first 0. For example, a 16-byte block with a 0 at index 5
    // appends 5 bytes and then raises.
    const int appended = zero ? static_cast<int>(static_cast<const std::uint8_t*>(zero) - block) : length;
    result_.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(appended));
    if (appended != length) throw Viginere_Errors(EngineMessages::ShortWrite(appended, length));
}
