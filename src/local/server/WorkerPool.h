#pragma once
// The server's workers: up to a number of threads, each made only when a request finds every worker busy.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace local {

/// Answers jobs on at most `most` threads at once; jobs beyond that wait in turn. A thread is made when a job comes
/// and no worker is free, and a free worker is woken the latest to have become free first: a thread's allocator heap
/// is its own once it has answered, so a steady trickle of requests is answered on the same thread or two instead
/// of rotating through them all and leaving each with a heap held idle. `shutdown` answers the jobs still waiting,
/// then joins every worker.
class WorkerPool final : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t most);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

    /// The threads made so far, and those of them waiting for a job.
    std::size_t Threads() const;
    std::size_t FreeWorkers() const;

private:
    struct Free {
        std::condition_variable wake;
        std::function<void()> job;
        bool stop = false;
    };
    void Work(std::function<void()> job);

    const std::size_t most;
    mutable std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    std::vector<Free*> free; // the latest to become free at the back
    std::vector<std::thread> threads;
    bool stopping = false;
};

} // namespace local
