// The thread a file run reads and writes on: its tasks run in order, off the
// caller's thread, and a failure comes back at the next wait; it takes no
// signals; and going away drops what has not started, after the task running.
#include "engine/files/FileIoThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <pthread.h>
#include <signal.h>
#include <stdexcept>
#include <vector>

TEST(FileIoThread, RunsTheTasksInOrderOffTheCallersThreadAndRaisesAFailureAtTheNextWait)
{
    FileIoThread thread;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    for (int task = 0; task < 5; ++task) {
        thread.Post([&, task] {
            order.push_back(task);
            ranOn.push_back(std::this_thread::get_id());
        });
    }
    thread.Post([] { throw std::runtime_error("the disk is gone"); });
    EXPECT_THROW(thread.WaitUntilIdle(), std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto& id : ranOn) EXPECT_NE(id, std::this_thread::get_id());
    // Told once; the thread goes on with the tasks after it.
    thread.Post([&] { order.push_back(5); });
    EXPECT_NO_THROW(thread.WaitUntilIdle());
    EXPECT_EQ(order.back(), 5);
}

TEST(FileIoThread, LeavesTheSignalsThatStopARunToTheProgramsOwnThreads)
{
    FileIoThread thread;
    sigset_t blocked;
    sigemptyset(&blocked);
    thread.Post([&] { pthread_sigmask(SIG_BLOCK, nullptr, &blocked); });
    thread.WaitUntilIdle();
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) EXPECT_EQ(sigismember(&blocked, signal), 1) << signal;
    // The caller's own mask is as it was.
    sigset_t own;
    pthread_sigmask(SIG_BLOCK, nullptr, &own);
    EXPECT_EQ(sigismember(&own, SIGINT), 0);
}

namespace {

// Fulfils a promise when it goes away: with the last task that holds it,
// whether that task ran or was dropped.
class GoneSignal
{
public:
    explicit GoneSignal(std::promise<void>& gone) : gone_(gone) {}
    ~GoneSignal() { gone_.set_value(); }
    GoneSignal(const GoneSignal&) = delete;
    GoneSignal& operator=(const GoneSignal&) = delete;

private:
    std::promise<void>& gone_;
};

} // namespace

TEST(FileIoThread, GoingAwayWaitsForTheRunningTaskAndDropsTheOthers)
{
    std::promise<void> started, laterTasksGone;
    std::future<void> wasStarted = started.get_future();
    std::future<void> goneLater = laterTasksGone.get_future();
    std::atomic<bool> finished{false};
    std::atomic<int> laterTasks{0};
    {
        FileIoThread thread;
        // The running task ends only once the tasks behind it are gone, so
        // that they cannot have run after it (or after a long wait, when a
        // fault keeps them).
        thread.Post([&] {
            started.set_value();
            goneLater.wait_for(std::chrono::seconds(10));
            finished = true;
        });
        auto gone = std::make_shared<GoneSignal>(laterTasksGone);
        for (int task = 0; task < 3; ++task) thread.Post([&, gone] { ++laterTasks; });
        gone.reset();
        wasStarted.wait();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(laterTasks, 0);
}

TEST(FileIoThread, WaitsUntilNoMoreThanTheGivenNumberOfTasksAreLeft)
{
    FileIoThread thread;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done{0};
    for (int task = 0; task < 4; ++task) {
        thread.Post([&, task] {
            if (task == 2) released.wait();
            ++done;
        });
    }
    // The first two end; the third holds the fourth back.
    thread.WaitUntilAtMost(2);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(thread.Busy());
    release.set_value();
    thread.WaitUntilIdle();
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(thread.Busy());

    // A thread woken only for several tasks still runs fewer when they are waited for.
    FileIoThread batched(3);
    batched.Post([&] { ++done; });
    batched.WaitUntilIdle();
    EXPECT_EQ(done, 5);
}
