#pragma once
// Hands a file's data to the disk while it is being written, instead of all at
// once when it is flushed at the end: every few MiB the newest part is sent
// off, and the part before it is waited for, so that dirty pages do not pile
// up; and every few tens of MiB the file is flushed on a thread of its own, so
// that the disk (or the host of a virtual machine) makes the data durable
// while the run goes on, and the final flush has little left to do. Only a
// hint to the system: its failures are left to that final flush to report.
#include "engine/files/FileIoThread.h"

#include <cstdint>

class WritebackPacer
{
public:
    explicit WritebackPacer(int descriptor) : descriptor_(descriptor) {}

    // The file now holds written bytes, written from its start on.
    void Written(std::int64_t written);

    // All is written: sends off what has not been sent yet.
    void Finished(std::int64_t written);

private:
    int descriptor_;
    std::int64_t sentUpTo_ = 0;       // the end of the part sent off last
    std::int64_t previousStart_ = 0;  // the part sent off before it, not yet waited for
    std::int64_t previousLength_ = 0;
    std::int64_t flushedAt_ = 0;      // how much was written when the last flush began
    // Last: joined, with the flush it may be running, before the file is closed.
    FileIoThread flusher_;
};
