#include "engine/WritebackPacer.h"

#include <fcntl.h>

namespace {

// Large enough for the disk to write in long runs, small enough that the
// computation and the disk keep each other busy.
constexpr std::int64_t kWritebackStep = 4 << 20;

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
}

void WritebackPacer::Finished(std::int64_t written)
{
    if (written > sentUpTo_) ::sync_file_range(descriptor_, sentUpTo_, written - sentUpTo_, SYNC_FILE_RANGE_WRITE);
    sentUpTo_ = written;
}
