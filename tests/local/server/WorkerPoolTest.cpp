/*
 * Checks when a worker pool makes threads, which free worker gets the next job, and what shutdown
 * does with jobs still queued. The tests park workers in jobs that block on a condition variable,
 * so the number running is known before the pool is inspected, then open the gate and wait for the
 * finished count.
 */
#include "local/server/WorkerPool.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <set>

namespace {

/// Jobs that hold their worker until let go, counting how many run at once.
struct Holds {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0, most = 0, done = 0;
    bool open = false;

    std::function<void()> Job() {
        return [this] {
            std::unique_lock lock(mutex);
            most = std::max(most, ++running);
            changed.notify_all();
            // The gate stays open once opened, so jobs that start later pass straight through
            // without a second Open.
            changed.wait(lock, [&] { return open; });
            --running, ++done;
            changed.notify_all();
        };
    }
    void WaitRunning(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running == count; });
    }
    void Open() {
        std::unique_lock lock(mutex);
        open = true;
        changed.notify_all();
    }
    void WaitDone(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return done == count; });
    }
};

// A job counts itself done while still on its worker, so WaitDone can return before that worker is
// free again. This closes the gap.
void WaitFree(const local::WorkerPool& pool, std::size_t count) {
    while (pool.FreeWorkers() != count)
        std::this_thread::yield();
}

TEST(WorkerPool, MakesWorkersOnlyWhenTheOthersAreBusyAndQueuesPastItsMost) {
    local::WorkerPool pool(4);
    EXPECT_EQ(pool.Threads(), 0u);
    Holds holds;
    for (int i = 0; i < 6; ++i)
        pool.enqueue(holds.Job());
    holds.WaitRunning(4);
    EXPECT_EQ(pool.Threads(), 4u);
    holds.Open();
    holds.WaitDone(6);
    // Of six jobs, four block and two queue; the queued ones run only as workers come free, so the
    // peak stays 4.
    EXPECT_EQ(holds.most, 4);
    EXPECT_EQ(pool.Threads(), 4u);
}

TEST(WorkerPool, ATrickleOfJobsIsAnsweredOnTheLatestFreedWorker) {
    local::WorkerPool pool(64);
    // A burst makes three workers, which then all wait free.
    Holds burst;
    for (int i = 0; i < 3; ++i)
        pool.enqueue(burst.Job());
    burst.WaitRunning(3);
    burst.Open();
    burst.WaitDone(3);
    WaitFree(pool, 3);

    std::set<std::thread::id> answeredOn;
    for (int i = 0; i < 20; ++i) {
        std::promise<std::thread::id> on;
        pool.enqueue([&] { on.set_value(std::this_thread::get_id()); });
        answeredOn.insert(on.get_future().get());
        // Without this wait the next job could find the last worker still busy and land on
        // another, adding a second thread id.
        WaitFree(pool, 3);
    }
    EXPECT_EQ(answeredOn.size(), 1u);
    EXPECT_EQ(pool.Threads(), 3u);
}

TEST(WorkerPool, ShutdownAnswersTheJobsStillWaitingThenTakesNoMore) {
    local::WorkerPool pool(1);
    Holds holds;
    std::atomic<int> after{0};
    pool.enqueue(holds.Job());
    holds.WaitRunning(1);
    for (int i = 0; i < 3; ++i)
        pool.enqueue([&] { ++after; });
    std::thread stopping([&] { pool.shutdown(); });
    // The three jobs are queued behind the one held worker. Whether shutdown begins before or
    // after this line, all three must have run when it returns.
    holds.Open();
    stopping.join();
    EXPECT_EQ(after.load(), 3);
    pool.enqueue([&] { ++after; });
    pool.shutdown();
    EXPECT_EQ(after.load(), 3);
}

} // namespace
