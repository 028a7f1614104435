#pragma once
// Serves the blocks of a file run from a large window over the file, so that
// the file is read in a few large system calls instead of one per block. The
// window follows the direction of the pass: a block past it starts a window
// there, a block before it ends a window with that block.
#include "engine/FileOperations.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class FileReadWindow
{
public:
    // size: the bytes of the file that the pass reads; capacity: the window's
    // size, at least the largest block; shownName: the file as messages name it.
    FileReadWindow(int descriptor, std::int64_t size, std::size_t capacity, std::string shownName,
                   FileOperations& files);

    // Copies length bytes at offset into block. Raises Viginere_Errors ("Could
    // only read N out of M bytes! Reading FILE failed: REASON.") with the
    // numbers of this block when the file ends or fails within it.
    void Read(std::int64_t offset, std::uint8_t* block, int length);

private:
    void Fill(std::int64_t from, std::int64_t to);
    std::int64_t End() const { return start_ + filled_; }

    int descriptor_;
    std::int64_t size_;
    std::size_t capacity_;
    std::string shownName_;
    FileOperations& files_;
    std::unique_ptr<std::uint8_t[]> window_;
    std::int64_t start_ = 0;   // the file offset of the window's first byte
    std::int64_t filled_ = 0;  // the bytes read into the window
    bool cutShort_ = false;    // the file ended or failed at End()
    int error_ = 0;            // why it was cut short: the system's error number, 0 for the end of the file
};
