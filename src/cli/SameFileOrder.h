#pragma once
// Jobs of one file command that work on the same file (named twice, or under
// two names: a link, another hard link) run one after the other in the order
// given, as they would without --jobs, instead of meeting on the file's lock,
// where the later one would fail after a moment's wait as if another Cindral
// run held the file.
#include "cli/FileCommand.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

class SameFileOrder
{
public:
    explicit SameFileOrder(const std::vector<FileJob>& jobs);

    // Returns once every earlier job that works on one of this job's files
    // has ended. The earlier jobs have been started before this one.
    void WaitForEarlier(std::size_t index);

    void Ended(std::size_t index);

private:
    std::vector<std::vector<std::size_t>> earlier_;   // for each job, the last earlier job on each of its files
    std::vector<bool> ended_;
    std::mutex mutex_;
    std::condition_variable changed_;
};
