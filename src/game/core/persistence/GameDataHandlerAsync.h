#pragma once
#include "base/Containers.h"
#include "game/core/persistence/GameDataEnum.h"

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
class FileStore;
}

class SaveEnvironment;

/// Saves and loads single part files on worker tasks. The game saves and loads synchronously; this layer is kept
/// for callers that want the work off the main thread. Work runs on workers; every continuation (completions,
/// consumers, the repeat of a save asked for while the same part was being written) runs in Poll, on the thread
/// that calls it. The store and environment must outlive it; the destructor waits for running tasks.
class GameDataHandlerAsync {
public:
    using Completion = std::function<void()>;
    /// Part name to the JSON text read from its file.
    using Loaded = Dict<std::string, std::string>;
    using Consumer = std::function<void(const Loaded&)>;
    /// Called on the polling thread before a part file is replaced off the main path, so that cached bytes of it
    /// are not trusted.
    using Invalidate = std::function<void(const std::string& fileName)>;

    GameDataHandlerAsync(platform::FileStore& files, SaveEnvironment& environment, Invalidate invalidate = {});
    ~GameDataHandlerAsync();
    GameDataHandlerAsync(const GameDataHandlerAsync&) = delete;
    GameDataHandlerAsync& operator=(const GameDataHandlerAsync&) = delete;

    /// Writes the part's JSON on a worker. A save of a part already being written is queued and repeated, with
    /// the latest text, once no save runs.
    void SaveAync(GameDataEnum part, std::string json, Completion completion = {});
    /// Reads the part on a worker; the consumer gets every part loaded while others were still loading. A missing
    /// file gives the consumer an empty map at once.
    void LoadAsync(GameDataEnum part, Consumer consumer);
    /// Runs the continuations of finished work. Answers whether work is still running.
    bool Poll();
    /// Polls until no work runs.
    void Wait();

    /// Deletion runs to completion at once; failures go to the error log.
    void DeleteAllAsync(const std::function<void()>& deleteAll);
    void DeleteFileAsync(GameDataEnum part);

    int SavesRunning() const;
    int LoadsRunning() const;

private:
    void Start(std::function<std::function<void()>()> work);
    void StartSave(GameDataEnum part, std::string json, Completion completion);

    platform::FileStore& files;
    SaveEnvironment& environment;
    Invalidate invalidate;

    mutable std::mutex lock;
    std::vector<std::function<void()>> finished;
    std::vector<std::future<void>> tasks;

    // Touched only on the polling thread.
    List<std::string> savingTaskList;
    List<std::string> SameSavePendingQueue;
    Dict<std::string, std::string> pendingText;
    List<std::string> loadingTaskList;
    Loaded tempData;
};
