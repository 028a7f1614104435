/*
 * Copies whole blocks between two open files through the shared FileOperations object. Reads go to
 * an offset kept here, which PositionAt sets and each read moves forward. Writes pass no offset. A
 * transfer shorter than the length asked for throws Viginere_Errors.
 */
#include "engine/FileBlockStream.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"

void FileBlockStream::Read(std::uint8_t* block, int length)
{
    const std::size_t transferred = files_.ReadAt(readFrom_, block, static_cast<std::size_t>(length), position_);
    // The offset moves by the bytes that actually arrived, even when the read came up short and
    // the throw follows.
    position_ += static_cast<std::int64_t>(transferred);
    if (transferred != static_cast<std::size_t>(length))
        throw Viginere_Errors(EngineMessages::ShortRead(static_cast<std::int64_t>(transferred), length));
}

void FileBlockStream::Write(const std::uint8_t* block, int length)
{
    const std::size_t transferred = files_.Write(writeTo_, block, static_cast<std::size_t>(length));
    if (transferred != static_cast<std::size_t>(length))
        throw Viginere_Errors(EngineMessages::ShortWrite(static_cast<std::int64_t>(transferred), length));
}
