#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/StorageData.h"
#include "game/online/remote/FileInfo.h"

#include <functional>
#include <string>

class SaveSystem;

/// The remote lists of downloaded files, as the remote configuration holds them. Each answers nothing while its
/// record or list is missing.
class RemoteFileLists {
public:
    virtual ~RemoteFileLists() = default;
    virtual const List<GameRemoteData::FileInfo>* LevelFiles() const = 0;
    virtual const List<GameRemoteData::FileInfo>* UpgradeMarketFiles() const = 0;
    virtual const List<GameRemoteData::FileInfo>* DailyChallengeFiles() const = 0;
    virtual const List<GameRemoteData::FileInfo>* AchievementFiles() const = 0;
    virtual const List<GameRemoteData::FileInfo>* RewardFiles() const = 0;
};

/// Finds the stored file of a cuisine or a named table through the remote lists and reads it, and holds the
/// content storage directory. The save system and the lists must outlive it.
class StorageDataHandler {
public:
    StorageDataHandler(Shared<SaveSpace::StorageData> storage, SaveSystem& saves, const RemoteFileLists& lists);

    /// The text of the first listed file of that id; "" when none is listed or stored.
    std::string GetCuisineCsvNew(const std::string& cuisineId) const;
    std::string GetUpgradeMarketJSON(const std::string& cuisineId) const;
    std::string GetDailyChallengeFiles(const std::string& id) const;
    std::string GetAchievementFiles(const std::string& id) const;
    std::string GetRewardFiles(const std::string& rewardName) const;

    SaveSpace::SavedLevelsDirectory& GetLevelDirectory() { return storageData->directoryData; }
    SaveSpace::SavedNarrativeLinkData& GetNarrativeDirectory() { return storageData->narrativeDirectory; }
    Shared<SaveSpace::StorageData> GetStorageData() const { return storageData; }

    /// Appends an entry; neither saves.
    void AddLevelDataFileToDirectory(const std::string& cuisineId, const std::string& version,
                                     const std::string& savePath);
    void AddNarrativeDataFileToDirectory(const std::string& id, const std::string& version,
                                         const std::string& savePath);

    /// Called with (file name, "File Loaded") after a table was read, when set.
    std::function<void(const std::string&, const std::string&)> onFileLoaded;

    /// The save system's directory record it was built over.
    Shared<SaveSpace::StorageData> storageData;

private:
    std::string Find(const List<GameRemoteData::FileInfo>* list, const std::string& id,
                     std::string (SaveSystem::*reader)(std::string_view)) const;

    SaveSystem& saves;
    const RemoteFileLists& lists;
};
