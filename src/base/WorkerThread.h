#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

/// A class's own worker thread, started with its first job and woken for each one after.
namespace worker_thread {

/// Wakes the worker, or starts it on `work` when it has not started yet.
template <class Work>
void WakeOrStart(std::thread& worker, std::condition_variable& wake, Work&& work) {
    if (worker.joinable())
        wake.notify_one();
    else
        worker = std::thread(std::forward<Work>(work));
}

/// Sets `stopping` under `shared`, wakes the worker and waits for its end; nothing when it never started.
inline void Stop(std::thread& worker, std::mutex& shared, bool& stopping, std::condition_variable& wake) {
    if (!worker.joinable()) return;
    {
        std::lock_guard hold(shared);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

} // namespace worker_thread
