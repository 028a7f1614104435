/*
 * Reads each block at the stream's own position, then moves past it.
 */
#include "engine/files/FileBlockStream.h"

void FileBlockStream::Read(std::uint8_t* block, int length)
{
    reader_.Read(position_, block, length);
    position_ += length;
}
