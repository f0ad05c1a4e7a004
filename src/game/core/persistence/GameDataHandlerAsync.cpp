/*
 * Runs part file reads and writes on worker tasks and hands their results back to the polling
 * thread. Each piece of work returns a continuation, which the worker puts in a list under the
 * lock; Poll takes that list and runs it. The bookkeeping of running saves and loads therefore
 * needs no lock, provided that saves, loads and polls are all called from one thread. Without
 * polling, no completion or consumer of worker work runs and a part stays marked as busy.
 */
#include "game/core/persistence/GameDataHandlerAsync.h"

#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveEnvironment.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/files/FileStore.h"

#include <chrono>
#include <exception>
#include <thread>

GameDataHandlerAsync::GameDataHandlerAsync(platform::FileStore& files, SaveEnvironment& environment,
                                           Invalidate invalidate)
    : files(files), environment(environment), invalidate(std::move(invalidate)) {}

// Workers use this object's lock, list and file store, so they must end before the members go.
// Continuations not yet polled are dropped unrun.
GameDataHandlerAsync::~GameDataHandlerAsync() {
    for (auto& task : tasks)
        task.wait();
}

// The work must catch its own exceptions, because nothing reads the result of the future.
void GameDataHandlerAsync::Start(std::function<std::function<void()>()> work) {
    tasks.push_back(std::async(std::launch::async, [this, work = std::move(work)] {
        auto continuation = work();
        std::lock_guard guard(lock);
        finished.push_back(std::move(continuation));
    }));
}

void GameDataHandlerAsync::SaveAync(GameDataEnum part, std::string json, Completion completion) {
    std::string key = GameDataKeyName(part);
    // A part has at most one write running, since two workers writing the same path could finish
    // in either order.
    if (savingTaskList.Contains(key)) {
        environment.Log("Some save is pending in queue");
        SameSavePendingQueue.Add(key);
        pendingText.Set(key, std::move(json));
        return;
    }
    savingTaskList.Add(key);
    StartSave(part, std::move(json), std::move(completion));
    if (savingTaskList.Count() == 1) environment.Log("Saving in progress");
}

void GameDataHandlerAsync::StartSave(GameDataEnum part, std::string json, Completion completion) {
    std::string key = GameDataKeyName(part);
    std::string path = SaveSystem::PartPath(part);
    // Runs on the calling thread, before the worker can touch the file.
    if (invalidate) invalidate(key + SaveSystem::PartExtension);
    Start([this, part, key, path, json = std::move(json), completion = std::move(completion)]() mutable {
        std::string failure;
        try {
            files.Write(path, EncodePartFile(json));
        } catch (const std::exception& error) {
            // Carried as text to the continuation, so that logging happens on the polling thread.
            failure = error.what();
        }
        return std::function<void()>([this, part, key, failure, completion = std::move(completion)] {
            // Repeated after the write, because the old bytes may have been read and cached again
            // while the worker was busy.
            if (invalidate) invalidate(key + SaveSystem::PartExtension);
            if (!failure.empty()) environment.LogError("Save of " + key + " failed: " + failure);
            savingTaskList.Remove(key);
            environment.Log("savingTaskList count>>" + std::to_string(savingTaskList.Count()));
            if (savingTaskList.Count() == 0 && SameSavePendingQueue.Count() > 0) {
                environment.Log("added pending queue >> " + std::to_string(SameSavePendingQueue.Count()));
                SameSavePendingQueue.clear();
                std::string latest = pendingText.TryGet(key).value_or("");
                pendingText.Clear();
                savingTaskList.Add(key);
                StartSave(part, std::move(latest), {});
            }
            // Also runs after a failed write: it tells that the save has ended, not that it
            // succeeded.
            if (completion) completion();
        });
    });
}

void GameDataHandlerAsync::LoadAsync(GameDataEnum part, Consumer consumer) {
    std::string key = GameDataKeyName(part);
    std::string path = SaveSystem::PartPath(part);
    if (!files.Exists(path)) {
        consumer(Loaded());
        return;
    }
    if (loadingTaskList.Contains(key)) {
        environment.Log("already loading " + key);
        return;
    }
    loadingTaskList.Add(key);
    Start([this, key, path, consumer = std::move(consumer)] {
        std::optional<std::string> text;
        std::string failure;
        try {
            if (auto bytes = files.Read(path)) text = DecodePartFile(*bytes);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // When the read failed or gave nothing, the consumer is still called, but this load adds
        // nothing to the map.
        return std::function<void()>([this, key, text, failure, consumer] {
            if (!failure.empty()) environment.LogError("Load of " + key + " failed: " + failure);
            if (text) tempData.Set(key, *text);
            loadingTaskList.Remove(key);
            consumer(tempData);
            // Results gather until no load runs. If A ends while B is loading, A's consumer sees
            // A, B's sees A and B, and then the map is emptied. A consumer gets a reference to
            // this map, so it must copy what it wants to keep.
            if (loadingTaskList.Count() == 0) tempData.Clear();
        });
    });
}

bool GameDataHandlerAsync::Poll() {
    std::vector<std::function<void()>> ready;
    {
        // Only the swap is done under the lock. Continuations may start new work or take long, and
        // workers can go on adding to the emptied list meanwhile.
        std::lock_guard guard(lock);
        ready.swap(finished);
    }
    for (auto& continuation : ready)
        continuation();
    // A future is ready only after its worker has stored the continuation, so dropping it here
    // loses no result.
    std::erase_if(tasks, [](std::future<void>& task) {
        return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The task list alone is not enough: a worker may finish between the swap and the erase,
    // leaving its continuation for the next call. Its part is still in the saving or loading list
    // then, which keeps the answer true.
    return !tasks.empty() || savingTaskList.Count() > 0 || loadingTaskList.Count() > 0;
}

void GameDataHandlerAsync::Wait() {
    while (Poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameDataHandlerAsync::DeleteAllAsync(const std::function<void()>& deleteAll) {
    try {
        deleteAll();
    } catch (const std::exception& error) {
        environment.LogError(error.what());
    }
}

void GameDataHandlerAsync::DeleteFileAsync(GameDataEnum part) {
    try {
        files.Delete(SaveSystem::PartPath(part));
        if (invalidate) invalidate(GameDataKeyName(part) + SaveSystem::PartExtension);
    } catch (const std::exception& error) {
        environment.LogError(error.what());
    }
}

// Counts a part until its continuation has run, so a write already finished on the worker still
// counts before the next Poll.
int GameDataHandlerAsync::SavesRunning() const {
    return savingTaskList.Count();
}

int GameDataHandlerAsync::LoadsRunning() const {
    return loadingTaskList.Count();
}
