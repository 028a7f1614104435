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
    FileIoThread() = default;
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

    std::mutex mutex_;
    std::condition_variable taskQueued_;
    std::condition_variable taskDone_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;   // a task taken from the queue has not returned yet
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};
