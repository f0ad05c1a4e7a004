/*
 * Hands each job to a sleeping worker if there is one, else to a new thread while the limit
 * allows, else to a waiting line. Workers empty that line before they sleep or stop. One mutex
 * guards the lists and flags, and jobs run outside it.
 */
#include "local/server/WorkerPool.h"

#include <algorithm>
#include <system_error>

namespace local {

WorkerPool::WorkerPool(std::size_t most) : most(std::max<std::size_t>(1, most)) {}

WorkerPool::~WorkerPool() {
    shutdown();
}

void WorkerPool::enqueue(std::function<void()> job) {
    std::unique_lock lock(mutex);
    if (stopping) return;
    if (!free.empty()) {
        Free* worker = free.back();
        free.pop_back();
        worker->job = std::move(job);
        // Notified under the lock: the Free record lives on the worker's stack and could be gone
        // once the lock is released.
        worker->wake.notify_one();
        return;
    }
    if (threads.size() < most) {
        try {
            // The job is copied, not moved, so it is still whole for the waiting line if the
            // thread cannot start.
            threads.emplace_back([this, first = job]() mutable { Work(std::move(first)); });
            return;
        } catch (const std::system_error&) {
            // No thread to be had now: the job waits for a worker that exists, if there is one.
            if (threads.empty()) throw;
        }
    }
    waiting.push_back(std::move(job));
}

void WorkerPool::Work(std::function<void()> job) {
    for (;;) {
        job();
        // Releases what the job captured before the lock is taken and before any sleep.
        job = nullptr;
        std::unique_lock lock(mutex);
        if (!waiting.empty()) {
            job = std::move(waiting.front());
            waiting.pop_front();
            continue;
        }
        if (stopping) return;
        Free self;
        free.push_back(&self);
        self.wake.wait(lock, [&] { return self.job || self.stop; });
        if (!self.job) return;
        job = std::move(self.job);
    }
}

void WorkerPool::shutdown() {
    std::vector<std::thread> joining;
    {
        std::unique_lock lock(mutex);
        if (stopping && threads.empty()) return;
        stopping = true;
        for (Free* worker : free) {
            worker->stop = true;
            worker->wake.notify_one();
        }
        free.clear();
        joining.swap(threads);
    }
    // Joined without the lock, which the workers need to finish.
    for (auto& thread : joining)
        thread.join();
}

std::size_t WorkerPool::Threads() const {
    std::unique_lock lock(mutex);
    return threads.size();
}

std::size_t WorkerPool::FreeWorkers() const {
    std::unique_lock lock(mutex);
    return free.size();
}

} // namespace local
