#include "cli/SameFileOrder.h"

#include <map>
#include <string>
#include <sys/stat.h>
#include <variant>

namespace {

// What tells a file apart: its device and number when it exists (so that
// every name of it is the same file), its name as given when it does not.
using FileKey = std::variant<std::pair<dev_t, ino_t>, std::string>;

FileKey KeyOf(const std::string& path)
{
    struct stat facts {};
    if (::stat(path.c_str(), &facts) == 0) return std::pair(facts.st_dev, facts.st_ino);
    return path;
}

} // namespace

SameFileOrder::SameFileOrder(const std::vector<FileJob>& jobs) : earlier_(jobs.size()), ended_(jobs.size(), false)
{
    std::map<FileKey, std::size_t> lastJob;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        for (const std::string* path : {&jobs[index].input, &jobs[index].output}) {
            const FileKey key = KeyOf(*path);
            const auto found = lastJob.find(key);
            if (found != lastJob.end() && found->second != index) earlier_[index].push_back(found->second);
            lastJob[key] = index;
        }
    }
}

void SameFileOrder::WaitForEarlier(std::size_t index)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
        for (std::size_t job : earlier_[index])
            if (!ended_[job]) return false;
        return true;
    });
}

void SameFileOrder::Ended(std::size_t index)
{
    {
        const std::lock_guard lock(mutex_);
        ended_[index] = true;
    }
    changed_.notify_all();
}
