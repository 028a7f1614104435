#pragma once
// Blocks of a file run: read from one open file at a position, written one
// after the other to another. Both sides go through large buffers, so a pass
// costs a few large system calls rather than two per block, and both work on
// threads of their own: the windows ahead are read and the pieces behind are
// written (and handed to the disk) while the pass computes, so that a run
// costs about the larger of its computation and its disk writing.
#include "engine/cipher/BlockStream.h"
#include "engine/files/FileOperations.h"
#include "engine/files/FileReadWindow.h"
#include "engine/files/FileWriteBehind.h"

#include <cstddef>
#include <string>
#include <utility>

// The size of the read window and of the pieces written: large enough that
// system calls cost little per byte, small enough that both buffers stay in
// the processor's cache while the blocks are copied in and out (measured:
// 256 KiB runs a few per cent faster than 1 MiB, 4 MiB a fifth slower).
constexpr std::size_t kFileBufferBytes = 256 << 10;

class FileBlockStream : public BlockStream
{
public:
    // size: the bytes read from readFrom in the pass, and written to writeTo.
    // finishedFile: writeTo is the run's result rather than an intermediate
    // file. The names are the files as messages name them: the user's files,
    // never temporary ones.
    FileBlockStream(int readFrom, std::string readName, int writeTo, std::string writeName, std::int64_t size,
                    bool finishedFile, FileOperations& files)
        : reader_(readFrom, size, kFileBufferBytes, std::move(readName), files),
          writer_(writeTo, kFileBufferBytes, size, finishedFile, std::move(writeName), files)
    {
    }

    void PositionAt(std::int64_t offset) override { position_ = offset; }
    void Read(std::uint8_t* block, int length) override;
    void Write(const std::uint8_t* block, int length) override { writer_.Write(block, length); }

    // Writes the blocks still held and waits until all are written; at the
    // end of a pass that succeeded. A failed pass never writes them: going
    // away drops what waits for the disk.
    void Flush() { writer_.Flush(); }

private:
    FileReadWindow reader_;
    FileWriteBehind writer_;
    std::int64_t position_ = 0;
};
