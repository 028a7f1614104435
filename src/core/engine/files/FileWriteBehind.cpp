#include "engine/files/FileWriteBehind.h"

#include "engine/cipher/BlockSize.h"
#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// How many pieces a run may hold: the one being filled and those waiting for
// the disk (6 MiB). Enough that the pass rarely waits while the thread waits
// for the writeback of the part before (WritebackPacer) or for a processor on
// a busy machine (measured: with 8 pieces the pass waited about 45 ms of a
// 256 MiB run, with 24 under 10 ms), few enough to keep memory small.
constexpr std::int64_t kPieces = 24;

// The thread is woken when this many pieces wait (1 MiB): once per piece
// would cost the system a wake-up every few tenths of a millisecond.
constexpr std::size_t kPiecesPerWakeUp = 4;

// The pieces a pass of size bytes fills: each takes blocks until another
// block might not fit.
std::size_t PiecesFor(std::int64_t size, std::size_t capacity)
{
    const auto filled = static_cast<std::int64_t>(capacity - kLargestBlock);
    return static_cast<std::size_t>(std::clamp<std::int64_t>(size / filled + 1, 1, kPieces));
}

} // namespace

FileWriteBehind::FileWriteBehind(int descriptor, std::size_t capacity, std::int64_t size, bool finishedFile,
                                 std::string shownName, FileOperations& files)
    : descriptor_(descriptor),
      capacity_(std::max<std::size_t>(capacity, 2 * kLargestBlock)),
      shownName_(std::move(shownName)),
      files_(files),
      pieces_(PiecesFor(size, capacity_)),
      thread_(kPiecesPerWakeUp)
{
    for (Piece& piece : pieces_) {
        piece.bytes.reset(new std::uint8_t[capacity_]);
        piece.blockEnds.reserve(capacity_ / kLargestBlock + 1);
    }
    if (finishedFile) writeback_.emplace(descriptor);
}

void FileWriteBehind::Write(const std::uint8_t* block, int length)
{
    const auto bytes = static_cast<std::size_t>(length);
    if (bytes > kLargestBlock) throw std::logic_error("A block is larger than the largest block size");
    if (failed_.load(std::memory_order_acquire)) return ReportFailure();
    Piece& piece = pieces_[filling_];
    std::memcpy(piece.bytes.get() + piece.held, block, bytes);
    piece.held += bytes;
    piece.blockEnds.push_back(piece.held);
    if (capacity_ - piece.held < kLargestBlock) HandOver();
}

void FileWriteBehind::Flush()
{
    if (pieces_[filling_].held > 0) HandOver();
    thread_.WaitUntilIdle();
    if (failed_.load(std::memory_order_acquire)) return ReportFailure();
    if (writeback_) writeback_->Finished(written_);
}

void FileWriteBehind::HandOver()
{
    const Piece& full = pieces_[filling_];
    thread_.Post([this, &full] { WritePiece(full); });
    filling_ = (filling_ + 1) % pieces_.size();
    // The next piece is free once no more than the others wait for the disk.
    thread_.WaitUntilAtMost(pieces_.size() - 1);
    Piece& next = pieces_[filling_];
    next.held = 0;
    next.blockEnds.clear();
}

void FileWriteBehind::WritePiece(const Piece& piece)
{
    if (failed_.load(std::memory_order_relaxed)) return;
    const FileTransfer write = files_.Write(descriptor_, piece.bytes.get(), piece.held);
    if (write.bytes != piece.held) {
        const auto end = std::upper_bound(piece.blockEnds.begin(), piece.blockEnds.end(), write.bytes);
        const std::size_t start = end == piece.blockEnds.begin() ? 0 : *(end - 1);
        failure_ = EngineMessages::ShortWrite(static_cast<std::int64_t>(write.bytes - start),
                                              static_cast<std::int64_t>(*end - start), shownName_,
                                              SystemErrorText(write.error));
        failed_.store(true, std::memory_order_release);
        return;
    }
    written_ += static_cast<std::int64_t>(piece.held);
    if (writeback_) writeback_->Written(written_);
}

void FileWriteBehind::ReportFailure()
{
    // Told once: the pass stops at it, and nothing after it is written.
    if (reported_) return;
    reported_ = true;
    throw Viginere_Errors(failure_);
}
