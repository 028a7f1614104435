#pragma once
// Collects the blocks a file run writes and writes them out in large pieces,
// so that the file is written in a few large system calls instead of one per
// block. A piece is written as soon as another block might not fit, so a
// failed write surfaces while its blocks are the newest ones, and is reported
// with the numbers of the first block that was not written whole. Once a write
// has failed nothing more is written.
#include "engine/FileOperations.h"
#include "engine/WritebackPacer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class FileWriteBehind
{
public:
    // capacity: the size of the pieces, at least twice the largest block.
    // finishedFile: the file is the run's result, to be flushed to disk at the
    // end, so its writeback is started on the way. shownName: the file as
    // messages name it (the user's output, never a temporary file).
    FileWriteBehind(int descriptor, std::size_t capacity, bool finishedFile, std::string shownName,
                    FileOperations& files);

    // Raises Viginere_Errors ("Could only write N out of M bytes! Writing FILE
    // failed: REASON.") when a write fails.
    void Write(const std::uint8_t* block, int length);

    // Writes what is still held; at the end of a pass.
    void Flush();

private:
    void WriteHeldBlocks();

    int descriptor_;
    std::size_t capacity_;
    std::string shownName_;
    FileOperations& files_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t held_ = 0;
    std::vector<std::size_t> blockEnds_;  // where each held block ends in the buffer
    std::int64_t written_ = 0;
    bool failed_ = false;
    std::optional<WritebackPacer> writeback_;
};
