/*
 * Copies blocks into one buffer and hands the whole buffer to FileOperations::Write once another
 * largest block might not fit, and again at Flush. For a finished file, a WritebackPacer is told
 * the running total after each piece and at the end.
 */
#include "engine/FileWriteBehind.h"

#include "engine/BlockSize.h"
#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

FileWriteBehind::FileWriteBehind(int descriptor, std::size_t capacity, bool finishedFile, std::string shownName,
                                 FileOperations& files)
    : descriptor_(descriptor),
      capacity_(std::max<std::size_t>(capacity, 2 * kLargestBlock)),
      shownName_(std::move(shownName)),
      files_(files),
      buffer_(new std::uint8_t[capacity_])
{
    blockEnds_.reserve(capacity_ / kLargestBlock + 1);
    if (finishedFile) writeback_.emplace(descriptor);
}

void FileWriteBehind::Write(const std::uint8_t* block, int length)
{
    const auto bytes = static_cast<std::size_t>(length);
    if (bytes > kLargestBlock) throw std::logic_error("A block is larger than the largest block size");
    // After a failure, blocks are dropped, so nothing past the short write reaches the file.
    if (failed_) return;
    std::memcpy(buffer_.get() + held_, block, bytes);
    held_ += bytes;
    blockEnds_.push_back(held_);
    if (capacity_ - held_ < kLargestBlock) WriteHeldBlocks();
}

void FileWriteBehind::Flush()
{
    if (failed_) return;
    if (held_ > 0) WriteHeldBlocks();
    if (writeback_) writeback_->Finished(written_);
}

void FileWriteBehind::WriteHeldBlocks()
{
    const FileTransfer write = files_.Write(descriptor_, buffer_.get(), held_);
    const std::size_t written = write.bytes;
    if (written != held_) {
        failed_ = true;
        // Finds the first block that was not written whole. For example, block ends 4096, 8192 and
        // 12288 with 5000 bytes written pick the block from 4096 to 8192, reported as 904 out of
        // 4096.
        const auto end = std::upper_bound(blockEnds_.begin(), blockEnds_.end(), written);
        const std::size_t start = end == blockEnds_.begin() ? 0 : *(end - 1);
        throw Viginere_Errors(EngineMessages::ShortWrite(static_cast<std::int64_t>(written - start),
                                                         static_cast<std::int64_t>(*end - start), shownName_,
                                                         SystemErrorText(write.error)));
    }
    // written_ is the running total of bytes that is handed to the pacer.
    written_ += static_cast<std::int64_t>(held_);
    held_ = 0;
    blockEnds_.clear();
    if (writeback_) writeback_->Written(written_);
}
