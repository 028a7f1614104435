/*
 * Hands out task indices from one shared atomic counter, so each index is taken once, by whichever
 * thread asks first.
 */
#include "cli/RunInTurn.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunInTurn(std::size_t count, std::size_t threads, const CancelRequest& stop,
               const std::function<void(std::size_t)>& task)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        while (!stop.Requested()) {
            const std::size_t index = next.fetch_add(1);
            if (index >= count) return;
            task(index);
        }
    };
    // The calling thread is one of the workers: 4 threads and 10 tasks start 3 helpers, 4 threads
    // and 2 tasks start 1, and zero of either starts none.
    const std::size_t helpers = std::min(threads, count) - (threads > 0 && count > 0 ? 1 : 0);
    {
        // Joined when they go, also when the calling thread's own share raises.
        std::vector<std::jthread> pool;
        for (std::size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
        work();
    }
}
