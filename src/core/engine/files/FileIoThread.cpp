#include "engine/files/FileIoThread.h"

#include <pthread.h>
#include <signal.h>

namespace {

// Blocks every signal in the calling thread for its lifetime, so that a thread
// started meanwhile inherits the blocked set from its first instruction on.
class AllSignalsBlocked
{
public:
    AllSignalsBlocked()
    {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    ~AllSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    AllSignalsBlocked(const AllSignalsBlocked&) = delete;
    AllSignalsBlocked& operator=(const AllSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

} // namespace

FileIoThread::~FileIoThread()
{
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    taskQueued_.notify_one();
    thread_.join();
}

void FileIoThread::Post(std::function<void()> task)
{
    bool wake;
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wake = tasks_.size() >= wakeAt_;
    }
    if (!thread_.joinable()) {
        // A signal that asks a run to stop must reach a thread that can stop
        // it, and a wait of the run's own thread must be cut short by it.
        const AllSignalsBlocked blocked;
        thread_ = std::thread(&FileIoThread::Work, this);
    }
    if (wake) taskQueued_.notify_one();
}

void FileIoThread::WaitUntilAtMost(std::size_t pending)
{
    std::unique_lock lock(mutex_);
    if (tasks_.size() + (running_ ? 1 : 0) > pending) taskQueued_.notify_one();
    taskDone_.wait(lock, [&] { return tasks_.size() + (running_ ? 1 : 0) <= pending; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

bool FileIoThread::Busy()
{
    const std::lock_guard lock(mutex_);
    return running_ || !tasks_.empty();
}

void FileIoThread::Work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            taskQueued_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            running_ = true;
        }
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            running_ = false;
            if (failure && !failure_) failure_ = failure;
        }
        taskDone_.notify_all();
    }
}
