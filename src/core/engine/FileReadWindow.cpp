#include "engine/FileReadWindow.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

FileReadWindow::FileReadWindow(int descriptor, std::int64_t size, std::size_t capacity, std::string shownName,
                               FileOperations& files)
    : descriptor_(descriptor),
      size_(size),
      capacity_(capacity),
      shownName_(std::move(shownName)),
      files_(files),
      window_(new std::uint8_t[capacity])
{
}

void FileReadWindow::Read(std::int64_t offset, std::uint8_t* block, int length)
{
    if (static_cast<std::size_t>(length) > capacity_) throw std::logic_error("A block is larger than the read window");
    const std::int64_t end = offset + length;
    const bool startsInWindow = offset >= start_ && offset <= End();
    // Reading again where the file has just ended or failed would not give
    // more; the block gets what the window holds of it.
    const bool held = startsInWindow && (end <= End() || cutShort_);
    if (!held) {
        const auto capacity = static_cast<std::int64_t>(capacity_);
        // A pass moves backwards when it asks for a block before the window,
        // and starts backwards when its first block is the file's last.
        const bool backwards = filled_ > 0 ? end <= start_ : end == size_;
        if (backwards)
            Fill(std::max<std::int64_t>(0, end - capacity), end);
        else
            Fill(offset, std::max(end, std::min(size_, offset + capacity)));
    }
    const std::int64_t available = std::clamp<std::int64_t>(End() - offset, 0, length);
    if (available < length)
        throw Viginere_Errors(EngineMessages::ShortRead(
            available, length, shownName_, error_ != 0 ? SystemErrorText(error_) : EngineMessages::kFileEndedEarly));
    std::memcpy(block, window_.get() + (offset - start_), static_cast<std::size_t>(length));
}

void FileReadWindow::Fill(std::int64_t from, std::int64_t to)
{
    const auto wanted = static_cast<std::size_t>(to - from);
    start_ = from;
    const FileTransfer read = files_.ReadAt(descriptor_, window_.get(), wanted, from);
    filled_ = static_cast<std::int64_t>(read.bytes);
    cutShort_ = read.bytes < wanted;
    error_ = read.error;
}
