#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/StorageData.h"
#include "game/core/remote/records/RCuisineData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

/// What the older storage needs of the player-state facade.
class RemoteStorageHost {
public:
    virtual ~RemoteStorageHost() = default;
    /// Loads the content storage directory; the same record on every call until SaveStorage.
    virtual Shared<SaveSpace::StorageData> LoadStorage() = 0;
    virtual void SaveStorage() = 0;
    /// Stores a level table as the table of the cuisine; its path, or nothing when it could not be stored.
    virtual std::optional<std::string> SaveLevelFile(std::string_view content, std::string_view cuisineId) = 0;
    virtual std::optional<std::string> SaveFileByName(std::string_view content, std::string_view fileName) = 0;
    virtual List<GameRemoteData::LevelDesign> LevelDesigns() const = 0;
    virtual List<GameRemoteData::NarrativeLinkData> NarrativeLinks() const = 0;
};

/// A level table downloaded by the older storage, with its link.
struct DownloadedLevelData {
    DownloadedLevelData(std::string data, GameRemoteData::LevelDesign design)
        : data(std::move(data)), design(std::move(design)) {}
    std::string data;
    GameRemoteData::LevelDesign design;
};

/// A story file as the older storage once kept it.
struct DownloadNarrativeData {
    std::string narrativeFileData;
    std::string version;
    std::string id;
    RECORD(DownloadNarrativeData, narrativeFileData, version, id)
};

/// The older downloader of per-cuisine level tables and story files, checked by version against the content
/// storage directory; the remote-files download does this job, and nothing in the game starts this one. An id
/// or version that could leave the data folder is refused and counts as a failed download.
class RemoteStorageController : public Component {
public:
    void SetHost(std::shared_ptr<RemoteStorageHost> host);

    /// Without internet loads the storage directory and stops; with internet starts the story files.
    void InitStorage(std::function<void(const std::string&)> onStatusUpdated, bool isInternetAvailable);
    void SetUpNarrativeDownloadURLs();
    void SetUpCuisineDownloadURLs();
    /// Resolves the download address of every required level table and records it with its table.
    void GetCuisineURL();
    void StartCuisineDownloadThreads() { GetCuisineURL(); }
    /// Resolves the download address of every required story file and records it with its file.
    void StartNarrativeFilesDownload();
    void StartNarrativeDownloadThreads() { StartNarrativeFilesDownload(); }
    /// The level tables and story files the remote records list.
    List<GameRemoteData::LevelDesign> cuisineData() const;
    List<GameRemoteData::NarrativeLinkData> remoteNarrativeData() const;
    bool CheckCuisineVersionMatch(const GameRemoteData::LevelDesign& design) const;
    bool CheckNarrativeVersionMatch(const GameRemoteData::NarrativeLinkData& link) const;
    Routine WaitForConnection();

    /// Seconds WaitForConnection waits before it looks at the network.
    int ConnectionWaitTime = 5;
    bool cuisineDownloadCompleted = false;
    bool narrDownloadCompleted = false;
    /// Kept as the record declares them; nothing reads them.
    bool isDownloadingFiles = false;
    bool timeSinceDownloadStarted = false;

private:
    Routine StartDownloadingCuisines();
    Routine DownloadNarrativesFiles();
    /// An address resolved: a second resolution of the same address replaces its table.
    void OnCuisneUrlRecieved(const std::string& url, const GameRemoteData::LevelDesign& design);
    void OnNarrativeURIDownloadCompleted(const std::string& url, const GameRemoteData::NarrativeLinkData& link);
    void OnCuisnieDownloadCompleted(std::string text, GameRemoteData::LevelDesign design);
    void OnNarrativeDownloadCompleted(std::string text, GameRemoteData::NarrativeLinkData link);
    void OnAllDownloadCompleted();
    void OnAllCompletedSaveData();
    RemoteStorageHost& Host() const;

    std::shared_ptr<RemoteStorageHost> host;
    std::function<void(const std::string&)> onStatusUpdated;
    SaveSpace::SavedLevelsDirectory savedCuisinesVersions;
    SaveSpace::SavedNarrativeLinkData savedNarrativeVersions;
    int currentCompletedDownloads = 0;
    int currentRunningDownloads = 0;
    int awaitedCuisineUrlCount = 0;
    List<DownloadedLevelData> downloadList;
    List<GameRemoteData::LevelDesign> requiredDownloadLevels;
    /// Download address and table, in the order the addresses were resolved.
    List<std::pair<std::string, GameRemoteData::LevelDesign>> awaitedCuisineDownloadList;
    List<GameRemoteData::NarrativeLinkData> requiredNarrativesDownloads;
    int awaitedNarrativeUricount = 0;
    List<std::pair<std::string, GameRemoteData::NarrativeLinkData>> recievedNarrativeURLLinks;
    int narrWebRequestWaitingCount = 0;
    List<std::pair<std::string, GameRemoteData::NarrativeLinkData>> narrDownloadCompletedList;
    Shared<SaveSpace::StorageData> storage;

    AUTHORED(RemoteStorageController, ConnectionWaitTime)
};
