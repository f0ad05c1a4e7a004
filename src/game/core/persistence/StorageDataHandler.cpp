/*
 * Turns an id into a file name through one of the remote lists and has the save system read that
 * file. The five getters differ only in the list and the reader they pass to Find, which holds the
 * whole lookup. The two Add methods work on the shared storage record, which callers also reach
 * through the handler's getters.
 */
#include "game/core/persistence/StorageDataHandler.h"

#include "game/core/persistence/SaveSystem.h"

StorageDataHandler::StorageDataHandler(Shared<SaveSpace::StorageData> storage, SaveSystem& saves,
                                       const RemoteFileLists& lists)
    : storageData(storage), saves(saves), lists(lists) {}

std::string StorageDataHandler::Find(const List<GameRemoteData::FileInfo>* list, const std::string& id,
                                     std::string (SaveSystem::*reader)(std::string_view)) const {
    // A missing list and an unlisted id give the same empty string as a file that read as empty,
    // so callers cannot tell these cases apart.
    if (!list) return "";
    for (const auto& entry : *list) {
        if (entry.cuisineID != id) continue;
        std::string name = entry.FileName();
        // The reader is a pointer to a SaveSystem member, so one search serves files that are
        // loaded by different methods.
        std::string text = (saves.*reader)(name);
        if (!text.empty() && onFileLoaded) onFileLoaded(name, "File Loaded");
        // The first match ends the search even when its text is empty; a later entry with the same
        // id is not tried.
        return text;
    }
    return "";
}

std::string StorageDataHandler::GetCuisineCsvNew(const std::string& cuisineId) const {
    return Find(lists.LevelFiles(), cuisineId, &SaveSystem::LoadLevelFile);
}

std::string StorageDataHandler::GetUpgradeMarketJSON(const std::string& cuisineId) const {
    return Find(lists.UpgradeMarketFiles(), cuisineId, &SaveSystem::LoadFileByName);
}

std::string StorageDataHandler::GetDailyChallengeFiles(const std::string& id) const {
    return Find(lists.DailyChallengeFiles(), id, &SaveSystem::LoadDCFile);
}

std::string StorageDataHandler::GetAchievementFiles(const std::string& id) const {
    return Find(lists.AchievementFiles(), id, &SaveSystem::LoadAchFile);
}

std::string StorageDataHandler::GetRewardFiles(const std::string& rewardName) const {
    return Find(lists.RewardFiles(), rewardName, &SaveSystem::LoadFileByName);
}

void StorageDataHandler::AddLevelDataFileToDirectory(const std::string& cuisineId, const std::string& version,
                                                     const std::string& savePath) {
    storageData->directoryData.directory.Add({cuisineId, version, savePath});
}

void StorageDataHandler::AddNarrativeDataFileToDirectory(const std::string& id, const std::string& version,
                                                         const std::string& savePath) {
    storageData->narrativeDirectory.directory.Add({id, version, savePath});
}
