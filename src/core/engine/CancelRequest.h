#pragma once
// A request to stop a run, made from elsewhere (the window's Cancel button, a
// signal handler of the command line) and honoured by the engine after the
// block it is working on. Setting it is a single lock-free store, so a signal
// handler may do it.
#include <atomic>

class CancelRequest
{
public:
    void Request() { requested_.store(true, std::memory_order_relaxed); }
    void Clear() { requested_.store(false, std::memory_order_relaxed); }
    bool Requested() const { return requested_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
};
