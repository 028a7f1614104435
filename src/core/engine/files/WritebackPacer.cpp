#include "engine/files/WritebackPacer.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Large enough for the disk to write in long runs, small enough that the
// computation and the disk keep each other busy.
constexpr std::int64_t kWritebackStep = 4 << 20;

// Measured on a virtual machine's disk: flushing a 256 MiB file at the end
// took 0.12 s after all of it had been sent off; flushed every 32 MiB on the
// way, the final flush took next to nothing. Every 16 MiB flushed no better,
// every 64 MiB left more to the end.
constexpr std::int64_t kFlushStep = 32 << 20;

} // namespace

void WritebackPacer::Written(std::int64_t written)
{
    if (written - sentUpTo_ < kWritebackStep) return;
    const std::int64_t length = written - sentUpTo_;
    ::sync_file_range(descriptor_, sentUpTo_, length, SYNC_FILE_RANGE_WRITE);
    if (previousLength_ > 0)
        ::sync_file_range(descriptor_, previousStart_, previousLength_,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    previousStart_ = sentUpTo_;
    previousLength_ = length;
    sentUpTo_ = written;
    // A flush still running is not waited for: the next one comes later.
    if (written - flushedAt_ >= kFlushStep && !flusher_.Busy()) {
        flushedAt_ = written;
        flusher_.Post([descriptor = descriptor_] { ::fdatasync(descriptor); });
    }
}

void WritebackPacer::Finished(std::int64_t written)
{
    if (written > sentUpTo_) ::sync_file_range(descriptor_, sentUpTo_, written - sentUpTo_, SYNC_FILE_RANGE_WRITE);
    sentUpTo_ = written;
}
