#pragma once
// A thread that carries out a file run's reads or writes, in the order they
// are handed to it, while the run's own thread computes the blocks. It starts
// with the first task (a small file may need none), takes no signals (they
// stay with the program's own threads), and whoever owns it stops it on every
// way out: the tasks not yet started are dropped, the one running is waited
// for, and the thread is joined.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

class FileIoThread
{
public:
    // wakeAt: how many tasks must be queued before the thread is woken to run
    // them; waiting for the tasks wakes it whatever their number. Handing a
    // thread several tasks at once saves the system a wake-up for each.
    explicit FileIoThread(std::size_t wakeAt = 1) : wakeAt_(wakeAt) {}
    ~FileIoThread();

    FileIoThread(const FileIoThread&) = delete;
    FileIoThread& operator=(const FileIoThread&) = delete;

    // Queues a task; the tasks run one after the other, in this order.
    void Post(std::function<void()> task);

    // Waits until no more than pending tasks are queued or running, and raises
    // again what a finished task raised.
    void WaitUntilAtMost(std::size_t pending);
    void WaitUntilIdle() { WaitUntilAtMost(0); }

    // Whether a task is queued or running.
    bool Busy();

private:
    void Work();

    std::size_t wakeAt_;
    std::mutex mutex_;
    std::condition_variable taskQueued_;
    std::condition_variable taskDone_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;   // a task taken from the queue has not returned yet
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};
